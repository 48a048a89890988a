<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GameLobbyWindow</name>
    <message>
        <source>Are you sure to exit?</source>
        <translation>确定要退出游戏吗？</translation>
    </message>
    <message>
        <source>Another player use this ID login.</source>
        <translation>您的账号已在别处登录。</translation>
    </message>
    <message>
        <source>MailBox</source>
        <translation>收件箱</translation>
    </message>
    <message>
        <source>player info</source>
        <translation>玩家列表</translation>
    </message>
    <message>
        <source>contest info</source>
        <translation>比赛信息</translation>
    </message>
    <message>
        <source>(shallow %1)</source>
        <translation>(浅筹码 %1)</translation>
    </message>
    <message>
        <source>(standard %1)</source>
        <translation>(标准筹码 %1)</translation>
    </message>
    <message>
        <source>(deep %1)</source>
        <translation>(深筹码 %1)</translation>
    </message>
    <message>
        <source>Change image</source>
        <translation>更换头像</translation>
    </message>
    <message>
        <source>Personal Page</source>
        <translation>个人主页</translation>
    </message>
</context>
</TS>
