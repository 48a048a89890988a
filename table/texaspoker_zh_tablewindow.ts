<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GameTableWindow</name>
    <message>
        <source>Are you sure to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Texas Holdem</source>
        <translation>德州扑克</translation>
    </message>
    <message>
        <source>You are in a contest, you cannot add money.</source>
        <translation>您正在比赛中，不能增加游戏币。</translation>
    </message>
    <message>
        <source>You need to seat before adding money.</source>
        <translation>请先入座再增加游戏币。</translation>
    </message>
    <message>
        <source>click to sit</source>
        <translation>点击入座</translation>
    </message>
    <message>
        <source>click to see personal information</source>
        <translation>点击查看个人信息</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>弃牌</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>跟注</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>看牌</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>下注</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>加注</translation>
    </message>
    <message>
        <source>All-In</source>
        <translation>全下</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>赢家</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>AllIn</source>
        <translation>全下</translation>
    </message>
    <message>
        <source>Raise to</source>
        <translation>加注到</translation>
    </message>
    <message>
        <source>call</source>
        <translation>跟注</translation>
    </message>
    <message>
        <source>Call </source>
        <translation>跟注 </translation>
    </message>
    <message>
        <source>Time

</source>
        <translation>出牌时间

</translation>
    </message>
    <message>
        <source>You can check, are you sure to fold?</source>
        <translation>您可以看牌，确定要弃牌吗？</translation>
    </message>
    <message>
        <source>Too many words.</source>
        <translation>字数太多。</translation>
    </message>
    <message>
        <source>In this table, you have played %1 round and enter flop.</source>
        <translation>在本桌，您共玩了 %1 局并看到翻牌。</translation>
    </message>
    <message>
        <source>From small blind %1/%2 (%%3).</source>
        <translation>小盲注位置 %1/%2 (%%3)。</translation>
    </message>
    <message>
        <source>From big blind %1/%2 (%%3),</source>
        <translation>大盲注位置 %1/%2 (%%3)，</translation>
    </message>
    <message>
        <source>From other position %1/%2 (%%3).</source>
        <translation>其他位置 %1/%2 (%%3)。</translation>
    </message>
    <message>
        <source>Total: %1/%2.</source>
        <translation>总计：%1/%2。</translation>
    </message>
    <message>
        <source>Win show: %1/%2.</source>
        <translation>摊牌获胜：%1/%2。</translation>
    </message>
    <message>
        <source>Win: %1.</source>
        <translation>未摊牌获胜：%1。</translation>
    </message>
    <message>
        <source>The amount can be from %1 to %2; it is now %3.</source>
        <translation>数额可在 %1 至 %2 之间，已改为 %3。</translation>
    </message>
</context>
<context>
    <name>MoneyEditWindow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Bad input.</source>
        <translation>输入有误。</translation>
    </message>
    <message>
        <source>Bad input. The amount can be from %1 to %2.</source>
        <translation>输入有误。数额可在 %1 至 %2 之间。</translation>
    </message>
    <message>
        <source>limitted</source>
        <translation>限注</translation>
    </message>
    <message>
        <source>unLimitted</source>
        <translation>无限注</translation>
    </message>
    <message>
        <source>potLimitted</source>
        <translation>底池限注</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>系统提示</translation>
    </message>
</context>
</TS>
