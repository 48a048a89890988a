<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GameLobbyPresenter</name>
    <message>
        <source>The network is not stable, please check your network status.</source>
        <translation>网络不稳定，请检查您的网络状态。</translation>
    </message>
</context>
</TS>
