<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QWebPage</name>
    <message>
        <source>Open Link</source>
        <comment>Open Link context menu item</comment>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <comment>Open in New Window context menu item</comment>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>Open in This Window</source>
        <comment>Open in This Window context menu item</comment>
        <translation>在此窗口中打开</translation>
    </message>
    <message>
        <source>Open Frame</source>
        <comment>Open Frame in New Window context menu item</comment>
        <translation>在新窗口中打开框架</translation>
    </message>
    <message>
        <source>Save Link...</source>
        <comment>Download Linked File context menu item</comment>
        <translation>链接另存为...</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <comment>Copy Link context menu item</comment>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>Open Image in New Window context menu item</comment>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>Save Image</source>
        <comment>Download Image context menu item</comment>
        <translation>图片另存为</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <comment>Copy Link context menu item</comment>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Copy Image Address</source>
        <comment>Copy Image Address menu item</comment>
        <translation>复制图片地址</translation>
    </message>
    <message>
        <source>Go Back</source>
        <comment>Back context menu item</comment>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <comment>Forward context menu item</comment>
        <translation>前进</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Stop context menu item</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>Reload context menu item</comment>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>Cut context menu item</comment>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Copy context menu item</comment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>Paste context menu item</comment>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>Select All context menu item</comment>
        <translation>全选</translation>
    </message>
    <message>
        <source>Paste and Match Style</source>
        <translation>粘贴并匹配样式</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Writing direction context sub-menu item</comment>
        <translation>书写方向</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>Default writing direction context menu item</comment>
        <translation>默认</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <comment>Left to Right context menu item</comment>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <comment>Right to Left context menu item</comment>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>Fonts</source>
        <comment>Font context sub-menu item</comment>
        <translation>字体</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold context menu item</comment>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <comment>Italic context menu item</comment>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <comment>Underline context menu item</comment>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Outline</source>
        <comment>Outline context menu item</comment>
        <translation>空心</translation>
    </message>
    <message>
        <source>Inspect</source>
        <comment>Inspect Element context menu item</comment>
        <translation>检查元素</translation>
    </message>
    <message>
        <source>Spelling</source>
        <comment>Spelling and Grammar context sub-menu item</comment>
        <translation>拼写和语法</translation>
    </message>
    <message>
        <source>Show Spelling and Grammar</source>
        <comment>menu item title</comment>
        <translation>显示拼写和语法</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <comment>Check spelling context menu item</comment>
        <translation>检查拼写</translation>
    </message>
    <message>
        <source>Check Spelling While Typing</source>
        <comment>Check spelling while typing context menu item</comment>
        <translation>输入时检查拼写</translation>
    </message>
    <message>
        <source>Check Grammar With Spelling</source>
        <comment>Check grammar with spelling context menu item</comment>
        <translation>检查拼写时检查语法</translation>
    </message>
    <message>
        <source>No Guesses Found</source>
        <comment>No Guesses Found context menu item</comment>
        <translation>没有建议</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Ignore Spelling context menu item</comment>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Ignore Grammar context menu item</comment>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Add To Dictionary</source>
        <comment>Learn Spelling context menu item</comment>
        <translation>添加到词典</translation>
    </message>
    <message>
        <source>Search The Web</source>
        <comment>Search The Web context menu item</comment>
        <translation>在网上搜索</translation>
    </message>
    <message>
        <source>Download Media</source>
        <comment>Download Media context menu item</comment>
        <translation>下载媒体</translation>
    </message>
    <message>
        <source>Copy Media Address</source>
        <comment>Copy Media Link to Clipboard</comment>
        <translation>复制媒体地址</translation>
    </message>
    <message>
        <source>Show Controls</source>
        <comment>Show Media Controls</comment>
        <translation>显示控制条</translation>
    </message>
    <message>
        <source>Show Controls</source>
        <comment>Toggle Media Controls checkable context menu item</comment>
        <translation>显示控制条</translation>
    </message>
    <message>
        <source>Looping</source>
        <comment>Toggle Media Loop Playback</comment>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <comment>Toggle Play and Pause state</comment>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>Play</comment>
        <translation>播放</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Media Mute context menu item</comment>
        <translation>静音</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <comment>Toggle Fullscreen Mode of Video context menu item</comment>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <comment>Switch Video to Fullscreen context menu item</comment>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Choose File</source>
        <comment>title for a single file chooser button used in HTML forms</comment>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>No file selected</source>
        <comment>text to display in file button used in HTML forms when no file is selected</comment>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>default label for Submit buttons in forms on web pages</comment>
        <translation>提交</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>default label for Reset buttons in forms on web pages</comment>
        <translation>重置</translation>
    </message>
    <message>
        <source>JavaScript Alert - %1</source>
        <translation>网页提示 - %1</translation>
    </message>
    <message>
        <source>JavaScript Confirm - %1</source>
        <translation>网页确认 - %1</translation>
    </message>
    <message>
        <source>JavaScript Prompt - %1</source>
        <translation>网页输入 - %1</translation>
    </message>
    <message>
        <source>JavaScript Problem - %1</source>
        <translation>网页脚本问题 - %1</translation>
    </message>
</context>
</TS>
