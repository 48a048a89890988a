<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommonInfoDialog</name>
    <message>
        <location filename="CommonInfoDialog.ui" line="26"/>
        <source>Dialog</source>
        <translation>系统提示</translation>
    </message>
</context>
</TS>
