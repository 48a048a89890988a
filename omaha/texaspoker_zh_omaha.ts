<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>OmahaGameTablePresenter</name>
    <message>
        <source>Network is disconnected, please wait for connected.</source>
        <translation>网络已断开，请等待重新连接。</translation>
    </message>
    <message>
        <source>The connection to the table is lost.</source>
        <translation>与牌桌的连接已断开。</translation>
    </message>
    <message>
        <source>Waiting for table merge info.</source>
        <translation>正在等待并桌信息。</translation>
    </message>
    <message>
        <source>Error when join table.</source>
        <translation>加入牌桌时出错。</translation>
    </message>
    <message>
        <source>Bad input.</source>
        <translation>输入有误。</translation>
    </message>
    <message>
        <source>Your money will be added in next round.</source>
        <translation>您的筹码将在下一局加入。</translation>
    </message>
    <message>
        <source>Error when changing to away status.</source>
        <translation>切换到离开状态时出错。</translation>
    </message>
    <message>
        <source>Error when return back to game.</source>
        <translation>返回游戏时出错。</translation>
    </message>
    <message>
        <source>(final table)</source>
        <translation>（决赛桌）</translation>
    </message>
    <message>
        <source>******Game Started******</source>
        <translation>******游戏开始******</translation>
    </message>
    <message>
        <source>You sit at position %1, have %2 chip.</source>
        <translation>您坐在%1号位，有%2个筹码。</translation>
    </message>
    <message>
        <source>Breaking time.</source>
        <translation>休息时间。</translation>
    </message>
    <message>
        <source>Split time.</source>
        <translation>分桌时间。</translation>
    </message>
    <message>
        <source>Contest canceled.</source>
        <translation>比赛已取消。</translation>
    </message>
    <message>
        <source>Blind is increased to: </source>
        <translation>盲注已升至：</translation>
    </message>
    <message>
        <source>Your think time ran out: you checked, and you sit out from the next hand.</source>
        <translation>您的思考时间已到：已为您让牌，下一局起您暂离座位。</translation>
    </message>
    <message>
        <source>Your think time ran out: you folded, and you sit out from the next hand.</source>
        <translation>您的思考时间已到：已为您弃牌，下一局起您暂离座位。</translation>
    </message>
    <message>
        <source>You did not buy in again, so you left your seat.</source>
        <translation>您没有再次带入游戏币，已离开座位。</translation>
    </message>
    <message>
        <source>You have no chips left, so you sit out; buy in again to play on.</source>
        <translation>您的游戏币已输光，已暂离座位；请再次带入游戏币后继续游戏。</translation>
    </message>
</context>
<context>
    <name>OmahaGameTableWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>奥马哈牌桌</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>click to sit</source>
        <translation>点击入座</translation>
    </message>
    <message>
        <source>Sit</source>
        <translation>入座</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>奥马哈</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>确定要退出吗？</translation>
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
        <source>Go to game lobby</source>
        <translation>返回游戏大厅</translation>
    </message>
    <message>
        <source>Go to contest lobby</source>
        <translation>返回比赛大厅</translation>
    </message>
    <message>
        <source>The amount can be from %1 to %2; it is now %3.</source>
        <translation>数额可在 %1 至 %2 之间，已改为 %3。</translation>
    </message>
</context>
</TS>
