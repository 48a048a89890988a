<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GameTablePresenter</name>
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
</TS>
