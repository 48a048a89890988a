<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Contest table</source>
        <translation>比赛牌桌</translation>
    </message>
</context>
</TS>
