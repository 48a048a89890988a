<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GameTableWindow</name>
    <message>
        <source>Go to game lobby</source>
        <translation>返回游戏大厅</translation>
    </message>
    <message>
        <source>Go to contest lobby</source>
        <translation>返回比赛大厅</translation>
    </message>
</context>
</TS>
