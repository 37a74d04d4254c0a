<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>预览(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>替换(&amp;E)</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>重新编号(&amp;C)</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>还原(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>替换为(&amp;W)</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>公共部分(&amp;M)</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>起始编号(&amp;N)</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>位数(&amp;D)</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>要还原的日志(&amp;I)</translation>
    </message>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - 将文件拖放到工作列表 - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>名称 / 编号</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>不含原名</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>访问时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>添加文件…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>关于 Calvex</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>撤销上次重命名</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>要还原的日志</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>工作列表</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>预览列表</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1（添加到查找和替换文本的历史记录时，%2）</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex 不会向此文件添加任何内容。要重新开始历史记录，请移动或删除 %1；Calvex 会用之后记住的文本开始新的记录。</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>编号 / 名称</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>附加原名</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>1 个名称无法使用：选择红色行以查看原因</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>%n 个名称无法使用：选择红色行以查看原因</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>工作列表（%n 个项目）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>预览列表（%n 个项目）</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>确认重命名文件？</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>此日志的重命名在 %2 个项目中的 %1 个之后停止（已被取消，或其日志未能写完）；其中包含的项目可以还原。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>此日志的第 1 行声明了 %1 个项目，其后的 %2 行未被读取；只能还原声明的项目：%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>此日志 %1 个项目中，从第 %2 个起有 %n 个无法与其重命名所改名的文件核对：%3。</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>如果只按名称还原，它们可能会重命名现在使用这些名称的其他文件。</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>保持这些项目不变吗？（选“否”则只按名称还原它们。）</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [双击复制当前文件名文本]</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>以下项目已略过，因为它们不是现有的本地文件或文件夹：</translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>以下项目已略过，因为它们的路径超过了系统允许的 %1 字节：</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>以下项目已略过，因为它们的名称不是有效的 UTF-8 文本，无法安全地重命名：</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>以下项目已略过，因为它们不指向任何可以重命名的文件或文件夹：</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>以下项目已略过，因为它们是 Calvex 自己的文件（文本历史记录、日志及其附属文件），只有 Calvex 会更改它们：</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>以下项目出现了多次，只取一次：</translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>要取消预览吗？</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>要取消重命名吗？</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>未安装 Qt 的 Wayland 平台（请安装 qt6-wayland 软件包）</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex：无法打开图形显示：%1</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>DISPLAY 和 WAYLAND_DISPLAY 均未设置（请在桌面会话中启动 Calvex）</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1，以及 %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>其大小或修改时间与重命名所改名的文件不同</translation>
    </message>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>它与重命名所改名的文件位于不同的文件系统</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>这是另一个文件：其 inode 编号不同</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>这是获得相同 inode 编号的另一个文件：它创建于不同的时间</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>这是获得相同 inode 编号的另一个文件：其大小不同</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>这是重命名所改名的另一个文件</translation>
    </message>
</context>
<context>
    <name>calvex::HelpWindow</name>
    <message>
        <source>%1 %2</source>
        <comment>an access key, then what it reaches</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two access keys</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex: renaming many files at once&lt;/h3&gt;&lt;p&gt;Drop files onto the worklist (or press Ctrl+O), choose a mode, and press Preview: the preview list shows every new name before anything changes. Rename asks once more, then renames.&lt;/p&gt;&lt;h4&gt;Modes&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Replace&lt;/b&gt; finds the text of Find in each name, ignoring letter case, and replaces its first occurrence with the text of Replace with.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recreate&lt;/b&gt; gives each file a new name: the common part and a running number that starts at the first number, with at least the number of digits given. The files are numbered in the order chosen (by date created, modified or accessed, by name or by size); Ascending and Descending turn the order round. Name / Number puts the number after the common part, Number / Name before it; Delete Original Name leaves the old name out, Append Original Name adds it to the new one.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Restore&lt;/b&gt; reads a journal: the preview shows the names the files had before that run, and Rename puts them back.&lt;/p&gt;&lt;h4&gt;Undo&lt;/h4&gt;&lt;p&gt;Each run writes a journal. To undo the last run, press Ctrl+Z, check the preview and press Rename. An older run is undone by choosing its journal in Restore mode. A rename never replaces an existing file.&lt;/p&gt;&lt;h4&gt;Journals&lt;/h4&gt;&lt;p&gt;The journals (&quot;Log &lt;i&gt;date&lt;/i&gt; - &lt;i&gt;time&lt;/i&gt;.txt&quot;) live in %1. They stay there when Calvex is removed.&lt;/p&gt;&lt;h4&gt;Keys&lt;/h4&gt;&lt;p&gt;%2; Enter in a text box previews; Tab walks the window, and the arrow keys choose within the modes and the sorting; Ctrl+O adds files; Ctrl+Z offers the last run for undoing (in a text box it first undoes the typing); F1 shows this guide.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex：一次重命名许多文件&lt;/h3&gt;&lt;p&gt;将文件拖放到工作列表（或按 Ctrl+O），选择一种模式，然后点击“预览”：在任何更改之前，预览列表会显示每个新名称。“重命名”会再确认一次，然后进行重命名。&lt;/p&gt;&lt;h4&gt;模式&lt;/h4&gt;&lt;p&gt;&lt;b&gt;替换&lt;/b&gt;在每个名称中查找“查找”框中的文本（不区分大小写），并将其第一次出现替换为“替换为”框中的文本。&lt;/p&gt;&lt;p&gt;&lt;b&gt;重新编号&lt;/b&gt;为每个文件指定新名称：公共部分加上从起始编号开始的序号，序号至少有指定的位数。文件按所选顺序编号（按创建、修改或访问时间，按名称或按大小）；“升序”和“降序”可反转顺序。“名称 / 编号”将编号放在公共部分之后，“编号 / 名称”放在之前；“不含原名”使新名称不包含旧名称，“附加原名”将旧名称加到新名称中。&lt;/p&gt;&lt;p&gt;&lt;b&gt;还原&lt;/b&gt;读取一个日志：预览显示文件在那次重命名之前的名称，“重命名”会将其恢复。&lt;/p&gt;&lt;h4&gt;撤销&lt;/h4&gt;&lt;p&gt;每次重命名都会写入一个日志。要撤销上次重命名，请按 Ctrl+Z，检查预览，然后点击“重命名”。更早的重命名可以在“还原”模式中选择其日志来撤销。重命名绝不会替换已有的文件。&lt;/p&gt;&lt;h4&gt;日志&lt;/h4&gt;&lt;p&gt;日志（“Log &lt;i&gt;日期&lt;/i&gt; - &lt;i&gt;时间&lt;/i&gt;.txt”）位于 %1。卸载 Calvex 后它们仍会保留。&lt;/p&gt;&lt;h4&gt;按键&lt;/h4&gt;&lt;p&gt;%2；在文本框中按 Enter 显示预览；Tab 在窗口中移动，方向键在模式和排序中选择；Ctrl+O 添加文件；Ctrl+Z 提供撤销上次重命名（在文本框中会先撤销输入）；F1 显示本指南。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;一个可以一次重命名许多文件的程序，带预览和撤销。&lt;/p&gt;&lt;p&gt;Calvex 是自由软件：您可以按照自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由您选择）任何更高版本的条款重新分发和/或修改它。它不提供任何担保。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - 帮助</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>关于 Calvex</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>该文件（%1 字节）大于查找和替换文本历史记录可能达到的大小（%2 字节），因此不会读取：%3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>文本中含有 NUL 字符</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure&apos;s description, then the history file&apos;s path</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>calvex::JournalReader</name>
    <message>
        <source>there is no record of its files&apos; identities beside it (%1): the journal was written by an earlier version of Calvex, or the record was removed</source>
        <translation>它旁边没有其文件身份的记录（%1）：该日志由较早版本的 Calvex 写入，或该记录已被删除</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>其文件身份的记录 %1 不是由 Calvex 写入的</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>无法读取其文件身份的记录 %1（%2）</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>其文件身份的记录 %1 与这些文件不符（已被截断或更改）</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>日志第 1 行不含项目数（%1）：%2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>日志第 1 行不含有效的项目数（%1）：%2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>该文件（%1 字节）大于 Calvex 为 %2 个项目写入的任何日志，因此不会读取：%3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>不是文件编号：“%1”</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>文件名最多 %1 字节</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>路径最多 %1 字节</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>已取消读取日志：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1：日志在 %3 个项目中的 %2 个之后结束，因此只能还原这些项目：%4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>日志第 %1 行无法使用（%2），因此只能还原它之前的 %n 个项目：%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>日志未打开</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>工作列表</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>预览列表</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>编号选项</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>编号顺序</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>……另有 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>文件名不能为空</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>“%1”不是文件名</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>文件名不能包含“/”：%1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>文件名不能包含 NUL 字符</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>文件夹必须是以“/”结尾的绝对路径：“%1”</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>文件夹不能包含 NUL 字符</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>文件夹必须是规范形式的路径，不含空的部分、“.”或“..”：“%1”</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>文件夹路径最多 %1 字节</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>位数 %1 太大（最多 %2）</translation>
    </message>
</context>
<context>
    <name>calvex::Outcome</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure&apos;s description, then the file or folder it concerns</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>calvex::OwnFiles</name>
    <message>
        <source>%1 is one of Calvex&apos;s own files, which only Calvex changes</source>
        <translation>%1 是 Calvex 自己的文件之一，只有 Calvex 会更改它</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>文件只能在其所在文件夹内重命名：%1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>不是有效的文件名：%1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>无法将 %1 重命名为“%2”</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>该文件是符号链接，Calvex 绝不会代替自己的文件跟随链接：%1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>该文件不是普通文件，Calvex 只读写普通文件：%1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>已取消读取：%1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>第 %2 个项目的起始编号 %1</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>位数 %1</translation>
    </message>
</context>
<context>
    <name>calvex::ProgressWindow</name>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 / %3
%4</translation>
    </message>
    <message>
        <source>Calvex - Progress</source>
        <translation>Calvex - 进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>字段不是有效的 UTF-8 文本（从第 %1 字节起）</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>读取超出了文件末尾</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>字段超过 %1 字节（从第 %2 字节起）</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>引号字段未闭合（从第 %1 字节起）</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>不是数字：“%1”</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>本次重命名中较前的一个项目重命名同一个文件：%1</translation>
    </message>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>该名称被本次重命名中一个不重命名的文件占用：%1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>本次重命名中较前的一个项目得到了相同的名称：%1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>文件名最多 %1 字节</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>已有文件使用此名称（不区分大小写）：%1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>本次重命名中不重命名的一个文件已使用此名称：%1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>本次重命名中较前的一个项目得到了相同的名称（不区分大小写）：%1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>在“全否”之后不再询问的失败：%1。它们的项目在列表中标记为 [Error ]。</translation>
    </message>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1（此文件夹中的文件都不会重命名）</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>文件夹 %1 已不再是添加文件时的那个文件夹（之后被移动、替换或变成了链接）：其中的文件都不会重命名</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation>（%1 的那一行）</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation>（写入日志 %1 时）</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation>（写入日志 %1 中 %2 的那一行时）</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 不是正在撤销的重命名所改名的文件（%2）：保持不变</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation>（%1 不会重命名）</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>没有可用于 %1 的临时名称</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation>（文件保留名称“%1”）</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation>（文件“%1”现在名为“%2”）</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>文件“%1”未能恢复其名称：它现在是 %3 中的“%2”</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>双击可在水平和垂直之间切换</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>设为 50%(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>切换水平/垂直(&amp;T)</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>正在读取文件</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>正在检查文件</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>正在重命名</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>正在读取日志文件</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>正在读取日志</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>正在查找文件</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>正在添加文件</translation>
    </message>
</context>
<context>
    <name>calvex::main</name>
    <message>
        <source>Usage: calvex [OPTION] [FILE]...
       calvex [FILE]... -- [FILE]...
Renames many files at once, with a preview and an undo.

Each FILE is put on the worklist; relative paths are read in the current
folder, and a file: URL names a local file. An argument that begins with
&quot;-&quot; and is no option is a file when a file of that name exists. After
&quot;--&quot; every argument is a file, taken as it stands.

  -h, --help     show this help and exit
      --version  show the version and exit
  -style STYLE   draw the window in a Qt style, such as Fusion

Exit status: 0 when the window is closed or the help or version is shown,
1 when no graphical display can be opened, 2 for an unknown option.
</source>
        <translation>用法：calvex [选项] [文件]...
      calvex [文件]... -- [文件]...
一次重命名许多文件，带预览和撤销。

每个“文件”都会放入工作列表；相对路径在当前文件夹中解析，file: URL 表示本地文件。
以“-”开头且不是选项的参数，如果存在同名文件，则视为文件。“--”之后的每个参数
都是文件，按原样使用。

  -h, --help     显示此帮助并退出
      --version  显示版本并退出
  -style 样式      以 Qt 样式（如 Fusion）绘制窗口

退出状态：关闭窗口或显示帮助或版本时为 0，无法打开图形显示时为 1，
未知选项时为 2。
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex：未知选项“%1”（名称以“-”开头的文件应放在“--”之后：calvex -- %1）</translation>
    </message>
</context>
</TS>
