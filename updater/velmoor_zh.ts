<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Updator</name>
    <message>
        <source>Velmoor</source>
        <translation>Velmoor 更新程序</translation>
    </message>
</context>
<context>
    <name>CommonInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>更新提示</source>
        <translation>更新提示</translation>
    </message>
    <message>
        <source>您是否要更新？</source>
        <translation>您是否要更新？</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Velmoor</name>
    <message>
        <source>generating update files</source>
        <translation>正在生成更新文件</translation>
    </message>
    <message>
        <source>Fatal error! Cannot generate version string.</source>
        <translation>严重错误！无法生成版本信息。</translation>
    </message>
    <message>
        <source>files need downloaded: %1 / %2</source>
        <translation>需要下载的文件：%1 / %2</translation>
    </message>
    <message>
        <source>download failed, please try again</source>
        <translation>下载失败，请重试</translation>
    </message>
    <message>
        <source>Cannot start the game client. Please reinstall it.</source>
        <translation>无法启动游戏客户端，请重新安装。</translation>
    </message>
</context>
<context>
    <name>VelmoorPresenter</name>
    <message>
        <source>connecting upgrade server %1 time...</source>
        <translation>第 %1 次连接升级服务器...</translation>
    </message>
    <message>
        <source>connecting to server...</source>
        <translation>正在连接服务器...</translation>
    </message>
    <message>
        <source>sending request to server...</source>
        <translation>正在向服务器发送请求...</translation>
    </message>
    <message>
        <source>reading response...</source>
        <translation>正在读取响应...</translation>
    </message>
    <message>
        <source>server connected...</source>
        <translation>已连接服务器...</translation>
    </message>
    <message>
        <source>got ok response from server...</source>
        <translation>已收到服务器的正确响应...</translation>
    </message>
    <message>
        <source>Error when checking new versions. Please check your network connection.</source>
        <translation>检查新版本时出错，请检查您的网络连接。</translation>
    </message>
</context>
</TS>
