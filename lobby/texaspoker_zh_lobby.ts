<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GameLobbyWindow</name>
    <message>
        <source>GameLobby</source>
        <translation>游戏大厅</translation>
    </message>
</context>
</TS>
