<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>keycard::ClashListDialog</name>
    <message>
        <source>全部冲突检查</source>
        <translation>All Clashes</translation>
    </message>
    <message>
        <source>命令卡</source>
        <translation>Command card</translation>
    </message>
    <message>
        <source>按钮</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>与按钮</source>
        <translation>Clashes with</translation>
    </message>
    <message>
        <source>双击一行转到那张命令卡。</source>
        <translation>Double-click a row to go to its command card.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>keycard::CommandCardView</name>
    <message>
        <source>%1--双击进入</source>
        <translation>%1 -- double-click to open</translation>
    </message>
</context>
<context>
    <name>keycard::CommandLine</name>
    <message>
        <source>详见 keycard --help</source>
        <translation>see keycard --help</translation>
    </message>
    <message>
        <source>%1 后面需要一个路径</source>
        <translation>%1 needs a path</translation>
    </message>
    <message>
        <source>%1 后面需要一个网格</source>
        <translation>%1 needs a layout</translation>
    </message>
    <message>
        <source>%1 重复给出</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <source>%1 需要 --file PATH</source>
        <translation>%1 needs --file PATH</translation>
    </message>
    <message>
        <source>%1 不接受参数“%2”</source>
        <translation>%1 takes no argument &apos;%2&apos;</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>应为 SECTION.KEY=VALUE，却是“%1”</source>
        <translation>expected SECTION.KEY=VALUE, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>未知的节“%1”</source>
        <translation>unknown section &apos;%1&apos;</translation>
    </message>
    <message>
        <source>未知的键“%1”</source>
        <translation>unknown key &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 的值含有换行</source>
        <translation>the value of %1 holds a line break</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是热键：每级一个字母 A-Z 或数字，最多三级，以逗号分隔；或一个按键代码，如 512</source>
        <translation>the value &apos;%2&apos; of %1 is no hot key: one letter A-Z or digit per level, at most three levels separated by commas, or a key code such as 512</translation>
    </message>
    <message>
        <source>set 至少需要一个 SECTION.KEY=VALUE</source>
        <translation>set needs at least one SECTION.KEY=VALUE</translation>
    </message>
    <message>
        <source>%1 的值不是有效的 UTF-8</source>
        <translation>the value of %1 is not valid UTF-8</translation>
    </message>
    <message>
        <source>%1 的值含有 %2，%3 无法存储</source>
        <translation>the value of %1 holds %2, which %3 cannot store</translation>
    </message>
    <message>
        <source>%1；请用 --file PATH 指定热键文件</source>
        <translation>%1; give the key file with --file PATH</translation>
    </message>
    <message>
        <source>grid 需要 --layout</source>
        <translation>grid needs --layout</translation>
    </message>
    <message>
        <source>网格“%1”无效：应为 qwerty、qwertz、azerty，或按行排列的十二个不同的键（字母 A-Z 或数字 0-9），如 QWERASDFZXCV</source>
        <translation>&apos;%1&apos; is no grid: a grid is qwerty, qwertz, azerty or twelve different keys (A-Z, 0-9) row by row, e.g. QWERASDFZXCV</translation>
    </message>
    <message>
        <source>import 需要 --from OTHER</source>
        <translation>import needs --from OTHER</translation>
    </message>
    <message>
        <source>无法写出输出</source>
        <translation>cannot write the output</translation>
    </message>
    <message>
        <source>意外的参数“%1”</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--lang 只接受一次 zh_CN 或 en</source>
        <translation>--lang takes zh_CN or en, once</translation>
    </message>
    <message>
        <source>未知的命令“%1”</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法导入 %1：%2</source>
        <translation>cannot import %1: %2</translation>
    </message>
    <message>
        <source>这些命令的值无法以 %1 保存，未导入：%2</source>
        <translation>left out, as %1 cannot hold their values: %2</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>cannot save %1: %2</translation>
    </message>
    <message>
        <source>%1 不是热键文件（它含有零字节），未作修改</source>
        <translation>%1 is not a key file (it holds a zero byte); nothing was changed</translation>
    </message>
    <message>
        <source>%1 个命令已更改</source>
        <translation>%1 commands changed</translation>
    </message>
    <message>
        <source>dump 只接受 --raw 或 --positions 之一</source>
        <translation>dump takes --raw or --positions, not both</translation>
    </message>
    <message>
        <source>%1 的值应为 X,Y：列 0-3，行 0-2</source>
        <translation>%1 takes X,Y: column 0-3, row 0-2</translation>
    </message>
    <message>
        <source>restore 需要一个版本：keycard history 列出的编号，或 bak</source>
        <translation>restore needs one version: a number from keycard history, or bak</translation>
    </message>
</context>
<context>
    <name>keycard::CoreText</name>
    <message>
        <source>该文件不是 Wine 注册表文件</source>
        <translation>the file is not a Wine registry file</translation>
    </message>
    <message>
        <source>注册表项路径为空</source>
        <translation>the registry key path is empty</translation>
    </message>
    <message>
        <source>注册表文件的最后一行没有结束，无法在其后写入</source>
        <translation>the last line of the registry file is not ended, so nothing can be written after it</translation>
    </message>
    <message>
        <source>游戏或同一 Wine 前缀中的其他程序正在运行，Wine 会在它们退出时覆盖这里的更改。请先关闭游戏（及该前缀中的其他程序），然后再试。</source>
        <translation>The game or another program of the same Wine prefix is running; Wine would overwrite this change when it exits. Close the game (and the other programs of that prefix), then try again.</translation>
    </message>
</context>
<context>
    <name>keycard::GameFolderDialog</name>
    <message>
        <source>选择游戏目录或其中的热键文件</source>
        <translation>Choose the game folder or a file in it</translation>
    </message>
    <message>
        <source>目录或文件：</source>
        <translation>Folder or file:</translation>
    </message>
</context>
<context>
    <name>keycard::GridKeysDialog</name>
    <message>
        <source>自定义网格热键</source>
        <translation>Custom Grid Hotkeys</translation>
    </message>
    <message>
        <source>按命令卡的位置输入十二个不同的键（字母或数字）：</source>
        <translation>Type twelve different keys (letters or digits), one per card position:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>每个位置都需要一个键</source>
        <translation>Every position needs a key</translation>
    </message>
    <message>
        <source>键 %1 用在了两个位置，每个位置要用不同的键</source>
        <translation>Key %1 is used twice; each position needs a different key</translation>
    </message>
</context>
<context>
    <name>keycard::GridQuestionDialog</name>
    <message>
        <source>保留说明</source>
        <translation>Keep the tips</translation>
    </message>
    <message>
        <source>先把所有按钮放回默认位置</source>
        <translation>Put every button back at its default position first</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>keycard::HotkeyField</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>keycard::QtDialogs</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>keycard::RestorePointDialog</name>
    <message>
        <source>恢复备份</source>
        <translation>Restore Backup</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>与现在不同的命令</source>
        <translation>Commands that differ from now</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>keycard::TForm1</name>
    <message>
        <source>keycard 开发组</source>
        <translation>the keycard team</translation>
    </message>
    <message>
        <source>欢迎访问 keycard 项目主页</source>
        <translation>Visit the keycard project page</translation>
    </message>
    <message>
        <source>按类型排序</source>
        <translation>By type</translation>
    </message>
    <message>
        <source>按名称排序</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>联系作者：keycard 开发组</source>
        <translation>Contact: the keycard team</translation>
    </message>
    <message>
        <source>联系作者</source>
        <translation>Contact the authors</translation>
    </message>
    <message>
        <source>允许在冰封王座中使用自定义热键</source>
        <translation>Use custom keys in the game</translation>
    </message>
    <message>
        <source>清除所有自定义内容</source>
        <translation>Clear all custom keys</translation>
    </message>
    <message>
        <source>保存修改</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>清除本单位自定义内容</source>
        <translation>Reset this button</translation>
    </message>
    <message>
        <source>热键冲突检查</source>
        <translation>Check keys</translation>
    </message>
    <message>
        <source>自动检查</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>切换游戏自身的“使用自定义热键”设置：不勾选时游戏不读热键文件</source>
        <translation>Switches the game&apos;s own “use custom keys” setting: unchecked, the game ignores the key file</translation>
    </message>
    <message>
        <source>删除整个热键文件，所有按钮恢复为游戏默认的热键和说明</source>
        <translation>Deletes the whole key file: every button goes back to the game&apos;s default keys and tips</translation>
    </message>
    <message>
        <source>把修改写入热键文件 (Ctrl+S)</source>
        <translation>Writes the changes to the key file (Ctrl+S)</translation>
    </message>
    <message>
        <source>把右侧显示的按钮恢复为游戏默认的热键和说明</source>
        <translation>Puts the button shown on the right back to the game&apos;s default keys and tips</translation>
    </message>
    <message>
        <source>检查当前命令卡上是否有按钮使用相同的热键</source>
        <translation>Checks the shown command card for buttons that share a key</translation>
    </message>
    <message>
        <source>离开命令卡时自动检查热键冲突</source>
        <translation>Checks the card for shared keys whenever you leave it</translation>
    </message>
    <message>
        <source>修改热键时自动生成说明；不勾选时可手工编辑说明</source>
        <translation>Makes the tips from the keys as you change them; uncheck to write the tips yourself</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>自动生成说明</source>
        <translation>Auto tips</translation>
    </message>
    <message>
        <source>说明颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>选择说明颜色</source>
        <translation>Choose the tip colour</translation>
    </message>
    <message>
        <source>使用热键</source>
        <translation>Hotkey</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Hotkey</translation>
    </message>
    <message>
        <source>第二热键</source>
        <translation>Second hotkey</translation>
    </message>
    <message>
        <source>第三热键</source>
        <translation>Third hotkey</translation>
    </message>
    <message>
        <source>热键说明</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>第二热键说明</source>
        <translation>Second tip</translation>
    </message>
    <message>
        <source>反置热键</source>
        <translation>Unhotkey</translation>
    </message>
    <message>
        <source>第三热键说明</source>
        <translation>Third tip</translation>
    </message>
    <message>
        <source>反置热键说明</source>
        <translation>Unhotkey tip</translation>
    </message>
    <message>
        <source>研究热键说明</source>
        <translation>Research tip</translation>
    </message>
    <message>
        <source>反置说明</source>
        <translation>Untip</translation>
    </message>
    <message>
        <source>复活说明</source>
        <translation>Revive</translation>
    </message>
    <message>
        <source>研究热键</source>
        <translation>Research</translation>
    </message>
    <message>
        <source>唤醒说明</source>
        <translation>Awaken</translation>
    </message>
    <message>
        <source>研究说明</source>
        <translation>Res. tip</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>网格热键(&amp;G)</source>
        <translation>&amp;Grid Hotkeys</translation>
    </message>
    <message>
        <source>自定义(&amp;C)…</source>
        <translation>&amp;Custom…</translation>
    </message>
    <message>
        <source>全部冲突检查(&amp;K)…</source>
        <translation>Chec&amp;k All Clashes…</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于 keycard(&amp;A)</source>
        <translation>&amp;About keycard</translation>
    </message>
    <message>
        <source>%1 魔兽争霸III自定义热键编辑器--版本 %2--%3</source>
        <translation>%1 Warcraft III Custom Hotkey Editor -- version %2 -- %3</translation>
    </message>
    <message>
        <source>程序未搜索到冰封王座目录，请手工指定</source>
        <translation>The Frozen Throne folder was not found; please choose it yourself.</translation>
    </message>
    <message>
        <source>指定目录</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>内存不足，无法建立热键表，程序将退出。</source>
        <translation>Out of memory: the hotkey table cannot be built. The program will exit.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>还有未保存的自定义热键修改内容，要保存么？</source>
        <translation>There are unsaved custom hotkey changes. Save them?</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>找不到该路径所在的目录</source>
        <translation>the folder of this path cannot be found</translation>
    </message>
    <message>
        <source>保存失败：%1
%2</source>
        <translation>Save failed: %1
%2</translation>
    </message>
    <message>
        <source>文件已被其他程序修改：%1
保存将以这里的修改替换它对同样命令的修改，要保存么？</source>
        <translation>Another program changed the file: %1
Saving replaces its changes to the same commands with the ones made here. Save?</translation>
    </message>
    <message>
        <source>无法更改自定义热键设置：%1
%2</source>
        <translation>Cannot change the custom hotkey setting: %1
%2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>提示加上颜色代码后超出长度限制，未着色。请缩短提示或减少着色段落。</source>
        <translation>With its colour codes the tip would be too long, so it was left uncoloured. Shorten the tip or colour fewer parts.</translation>
    </message>
    <message>
        <source>冲突检验</source>
        <translation>Clash Check</translation>
    </message>
    <message>
        <source>检测通过</source>
        <translation>Check passed</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Confirm Change</translation>
    </message>
    <message>
        <source>此操作将会删除以前所有的自定义热键内容，确定么？</source>
        <translation>This deletes all your custom hotkeys. Continue?</translation>
    </message>
    <message>
        <source>删除失败：%1
%2</source>
        <translation>Delete failed: %1
%2</translation>
    </message>
    <message>
        <source>网格热键</source>
        <translation>Grid Hotkeys</translation>
    </message>
    <message>
        <source>所有按钮的热键已经是这个网格的布局。</source>
        <translation>Every button&apos;s hotkey already follows this grid.</translation>
    </message>
    <message>
        <source>网格热键将改变 %1 个按钮的热键和说明，是否继续？</source>
        <translation>The grid changes the hotkeys and tips of %1 buttons. Continue?</translation>
    </message>
    <message>
        <source>没有发现冲突</source>
        <translation>No clashes found</translation>
    </message>
    <message>
        <source>%1 %2
魔兽争霸III自定义热键编辑器
许可证：%3

热键文件：%4
设置文件：%5
按钮图标：%6</source>
        <translation>%1 %2
Warcraft III Custom Hotkey Editor
Licence: %3

Key file: %4
Settings file: %5
Button pictures: %6</translation>
    </message>
    <message>
        <source>（未指定）</source>
        <translation>(not set)</translation>
    </message>
    <message>
        <source>关于 keycard</source>
        <translation>About keycard</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>修改 %1</source>
        <translation>Edit of %1</translation>
    </message>
    <message>
        <source>重置 %1</source>
        <translation>Reset of %1</translation>
    </message>
    <message>
        <source>查找(&amp;F)</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>在命令卡上显示热键(&amp;K)</source>
        <translation>Hot &amp;Keys on the Card</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>导入(&amp;I)…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <source>恢复备份(&amp;R)…</source>
        <translation>&amp;Restore Backup…</translation>
    </message>
    <message>
        <source>无法打开：%1
%2</source>
        <translation>Cannot open %1
%2</translation>
    </message>
    <message>
        <source>无法打开：%1</source>
        <translation>Cannot open %1</translation>
    </message>
    <message>
        <source>%1 已存在，要替换它么？</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>另存失败：%1</source>
        <translation>Cannot save as %1</translation>
    </message>
    <message>
        <source>无法导入：%1</source>
        <translation>Cannot import %1</translation>
    </message>
    <message>
        <source>已从 %1 导入，%2 个命令的热键或说明有变化。</source>
        <translation>Imported from %1: the keys or tips of %2 commands changed.</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>恢复失败：%1</source>
        <translation>Cannot restore %1</translation>
    </message>
    <message>
        <source>QWERTY(&amp;Q)</source>
        <translation>&amp;QWERTY</translation>
    </message>
    <message>
        <source>QWERTZ(&amp;Z)</source>
        <translation>QWERT&amp;Z</translation>
    </message>
    <message>
        <source>AZERTY(&amp;A)</source>
        <translation>&amp;AZERTY</translation>
    </message>
    <message>
        <source>按钮位置(&amp;P)</source>
        <translation>Button &amp;Positions</translation>
    </message>
    <message>
        <source>左移(&amp;L)</source>
        <translation>Move &amp;Left</translation>
    </message>
    <message>
        <source>右移(&amp;R)</source>
        <translation>Move &amp;Right</translation>
    </message>
    <message>
        <source>上移(&amp;U)</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>下移(&amp;D)</source>
        <translation>Move &amp;Down</translation>
    </message>
    <message>
        <source>恢复默认位置(&amp;P)</source>
        <translation>Reset &amp;Position</translation>
    </message>
    <message>
        <source>恢复默认位置</source>
        <translation>Reset Position</translation>
    </message>
    <message>
        <source>此按钮在全部 %1 张命令卡上移动</source>
        <translation>This button moves on all %1 command cards</translation>
    </message>
    <message>
        <source>
先把所有按钮放回默认位置时改变 %1 个。</source>
        <translation>
With every button back at its default position first: %1.</translation>
    </message>
    <message>
        <source>%1（进程 %2）正在保存这个文件，请等它完成后再试。</source>
        <translation>%1 (process %2) is saving this file; try again when it is done.</translation>
    </message>
    <message>
        <source>另一个程序正在保存这个文件，请等它完成后再试。</source>
        <translation>Another program is saving this file; try again when it is done.</translation>
    </message>
    <message>
        <source>打开时无法读取它（%1），保存会覆盖其中的内容。请先用“文件 → 打开”重新打开它。</source>
        <translation>It could not be read when it was opened (%1), and a save would overwrite what it holds. Open it again first with File → Open.</translation>
    </message>
    <message>
        <source>将删除热键文件 %1；删除前的内容保留在历史版本中，可用“文件 → 恢复备份”找回。</source>
        <translation>The key file %1 will be deleted; its contents stay in the history of earlier versions, from where File → Restore Backup brings them back.</translation>
    </message>
    <message>
        <source>热键文件：%1</source>
        <translation>Key file: %1</translation>
    </message>
    <message>
        <source>无法读取热键文件：%1
%2
窗口显示的是默认热键；在重新打开这个文件之前不能保存。</source>
        <translation>Cannot read the key file: %1
%2
The window shows the default hotkeys; it cannot be saved until the file is opened again.</translation>
    </message>
    <message>
        <source>备份（.bak）</source>
        <translation>backup (.bak)</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>选择要恢复的版本，它将替换热键文件 %1。
文件现在的内容会先存为一个版本；未保存的修改将丢失。</source>
        <translation>Choose the version to put back in place of the key file %1.
The file as it is now is kept as a version first; unsaved changes are lost.</translation>
    </message>
    <message>
        <source>这些命令的值无法以 %1 保存，未导入：%2</source>
        <translation>left out, as %1 cannot hold their values: %2</translation>
    </message>
    <message>
        <source>使用游戏图标(&amp;G)</source>
        <translation>Use the &amp;Game&apos;s Pictures</translation>
    </message>
    <message>
        <source>无法保存设置：%1
%2</source>
        <translation>Cannot save the setting: %1
%2</translation>
    </message>
    <message>
        <source>keycard 自带的图画</source>
        <translation>keycard&apos;s own drawings</translation>
    </message>
    <message>
        <source>取自玩家安装的游戏（%1 中的 MPQ 档案）</source>
        <translation>from the installed game (the MPQ archives in %1)</translation>
    </message>
    <message>
        <source>移动按钮</source>
        <translation>Move Button</translation>
    </message>
</context>
<context>
    <name>keycard::TableUndo</name>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>撤销 %1(&amp;U)</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>重做 %1(&amp;R)</source>
        <translation>&amp;Redo %1</translation>
    </message>
</context>
<context>
    <name>keycard::UnitSearch</name>
    <message>
        <source>搜索 (Ctrl+F)</source>
        <translation>Search (Ctrl+F)</translation>
    </message>
    <message>
        <source>按英文名、中文名、拼音或拼音首字母查找单位，也可查找按钮的名称</source>
        <translation>Finds a unit by its English or Chinese name, its pinyin or the pinyin initials, or by the name of one of its buttons</translation>
    </message>
</context>
</TS>
