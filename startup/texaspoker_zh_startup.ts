<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>main</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Already running.</source>
        <translation>程序已经在运行。</translation>
    </message>
    <message>
        <source>Please run updater.</source>
        <translation>请运行更新程序。</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Cannot get user name.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Cannot get password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>You are not exit correctly last time.</source>
        <translation>您上次没有正常退出，是否强制登录？</translation>
    </message>
</context>
<context>
    <name>LoginPresenter</name>
    <message>
        <source>Cannot connect to server, please check your network connection!</source>
        <translation>无法连接服务器，请检查您的网络连接！</translation>
    </message>
    <message>
        <source>User or password not match!</source>
        <translation>用户名或密码错误！</translation>
    </message>
    <message>
        <source>User hasn't been activated!</source>
        <translation>用户尚未激活！</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>无法登录。</translation>
    </message>
    <message>
        <source>Cannot get user name.</source>
        <translation>请输入用户名。</translation>
    </message>
</context>
</TS>
