<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ContestLobbyWindow</name>
    <message>
        <source>If you close the contest window, the contest will not be popup when starting. Are you sure to exit?</source>
        <translation>关闭比赛大厅后，比赛开始时将不会弹出牌桌。您确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>ContestLobbyWindowClass</name>
    <message>
        <source>ContestLobbyWindow</source>
        <translation>比赛大厅</translation>
    </message>
</context>
<context>
    <name>ContestInfoDialogClass</name>
    <message>
        <source>ContestInfoDialog</source>
        <translation>比赛信息</translation>
    </message>
</context>
</TS>
