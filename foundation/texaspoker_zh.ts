<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ResourceHelper</name>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>Bad parameter: %1</source>
        <translation>参数错误：%1</translation>
    </message>
    <message>
        <source>Bad config file path.</source>
        <translation>配置文件路径错误。</translation>
    </message>
    <message>
        <source>Bad response rormat</source>
        <translation>服务器响应格式错误</translation>
    </message>
    <message>
        <source>Cannot login to server.</source>
        <translation>无法登录服务器。</translation>
    </message>
    <message>
        <source>Bad networking. Please check the connection.</source>
        <translation>网络不佳，请检查网络连接。</translation>
    </message>
</context>
<context>
    <name>Contest</name>
    <message>
        <source>texas holdem</source>
        <translation>德州扑克</translation>
    </message>
    <message>
        <source>omaha holdem</source>
        <translation>奥马哈扑克</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>有限注</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>无限注</translation>
    </message>
    <message>
        <source>pot limited</source>
        <translation>底池限注</translation>
    </message>
</context>
<context>
    <name>ClientWebPage</name>
    <message>
        <source>This page cannot be shown at the moment.</source>
        <translation>网页暂时无法显示。</translation>
    </message>
    <message>
        <source>It is loaded again the next time this window is shown.</source>
        <translation>下次打开此窗口时将重新载入。</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started. Please open this address in a browser:
%1</source>
        <translation>无法启动网页浏览器，请在浏览器中打开以下地址：
%1</translation>
    </message>
</context>
</TS>
