<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GameLobbyWindow</name>
    <message>
        <source>joined</source>
        <translation>已报名</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 person contest</source>
        <translation>%1%2 参赛金%3 %4人桌比赛</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>开赛时间：%1</translation>
    </message>
    <message>
        <source>%1, %2 registered</source>
        <translation>%1，已有%2人报名</translation>
    </message>
    <message>
        <source>game low limit is %1 person</source>
        <translation>最少参赛人数为%1人</translation>
    </message>
    <message>
        <source>if not enough, will be canceled and give back the entry fee</source>
        <translation>人数不足时比赛取消，并退还参赛金</translation>
    </message>
    <message>
        <source>double click to view game rules</source>
        <translation>双击查看比赛规则</translation>
    </message>
    <message>
        <source>double click to goto satellite page</source>
        <translation>双击查看卫星赛</translation>
    </message>
    <message>
        <source>Contest will be started about 1-2 mins, please wait...</source>
        <translation>比赛将在1-2分钟后开始，请稍候……</translation>
    </message>
</context>
</TS>
