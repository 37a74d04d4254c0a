<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>置換(&amp;E)</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>番号付け(&amp;C)</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>復元(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>検索(&amp;F)</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>置換後(&amp;W)</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>共通部分(&amp;M)</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>開始番号(&amp;N)</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>桁数(&amp;D)</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>復元するログ(&amp;I)</translation>
    </message>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - ファイルを作業リストにドラッグしてください - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>名前 / 番号</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>元の名前なし</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>アクセス日時</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>ファイルを追加…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Calvex について</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>前回の名前の変更を元に戻す</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>復元するログ</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>作業リスト</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>プレビューリスト</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (検索・置換テキストの履歴への追加中、%2)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex はこのファイルに何も追加しません。履歴を新しくするには、%1 を移動または削除してください。Calvex は次に記憶するテキストから新しい履歴を始めます。</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>番号 / 名前</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>元の名前を付加</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>1 件の名前を付けられません: 赤い行を選択すると理由が表示されます</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>%n 件の名前を付けられません: 赤い行を選択すると理由が表示されます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>作業リスト (%n 件)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>プレビューリスト (%n 件)</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>ファイルの名前を変更しますか?</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>このログの名前の変更は %2 件中 %1 件の後で止まりました (キャンセルされたか、ログを最後まで書き込めませんでした)。ログに含まれる項目は復元できます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>このログの 1 行目は %1 件の項目を示していますが、その後の %2 行は読み込まれていません。示された項目だけを復元できます: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>このログの %1 件のうち、%2 件目以降の %n 件は、名前の変更で変更されたファイルと照合できません: %3。</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>名前だけで復元すると、現在その名前を持つ別のファイルの名前を変更してしまうおそれがあります。</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>これらの項目をそのままにしますか? (「いいえ」は名前だけで復元します。)</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [ダブルクリックで選択中のファイル名のテキストをコピー]</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>次の項目は、存在するローカルのファイルやフォルダーではないため除外されました:</translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>次の項目は、パスがシステムの上限である %1 バイトを超えるため除外されました:</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>次の項目は、名前が有効な UTF-8 テキストではなく、安全に名前を変更できないため除外されました:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>次の項目は、名前を変更できるファイルやフォルダーを指していないため除外されました:</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>次の項目は Calvex 自身のファイル (テキストの履歴、ログとその付属ファイル) であり、Calvex だけが変更するため除外されました:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>次の項目は複数回指定されていたため、1 回だけ扱います:</translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>プレビューをキャンセルしますか?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>名前の変更をキャンセルしますか?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>Qt の Wayland プラットフォームがインストールされていません (qt6-wayland パッケージをインストールしてください)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex: グラフィカルディスプレイを開けません: %1</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>DISPLAY も WAYLAND_DISPLAY も設定されていません (デスクトップセッションで Calvex を起動してください)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1、および %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>サイズまたは更新日時が、名前の変更で変更されたファイルと異なります</translation>
    </message>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>名前の変更で変更されたファイルとは別のファイルシステム上にあります</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>別のファイルです: inode 番号が異なります</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>同じ inode 番号を得た別のファイルです: 作成日時が異なります</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>同じ inode 番号を得た別のファイルです: サイズが異なります</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>名前の変更で変更された別のファイルです</translation>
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
        <translation>、</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex: renaming many files at once&lt;/h3&gt;&lt;p&gt;Drop files onto the worklist (or press Ctrl+O), choose a mode, and press Preview: the preview list shows every new name before anything changes. Rename asks once more, then renames.&lt;/p&gt;&lt;h4&gt;Modes&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Replace&lt;/b&gt; finds the text of Find in each name, ignoring letter case, and replaces its first occurrence with the text of Replace with.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recreate&lt;/b&gt; gives each file a new name: the common part and a running number that starts at the first number, with at least the number of digits given. The files are numbered in the order chosen (by date created, modified or accessed, by name or by size); Ascending and Descending turn the order round. Name / Number puts the number after the common part, Number / Name before it; Delete Original Name leaves the old name out, Append Original Name adds it to the new one.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Restore&lt;/b&gt; reads a journal: the preview shows the names the files had before that run, and Rename puts them back.&lt;/p&gt;&lt;h4&gt;Undo&lt;/h4&gt;&lt;p&gt;Each run writes a journal. To undo the last run, press Ctrl+Z, check the preview and press Rename. An older run is undone by choosing its journal in Restore mode. A rename never replaces an existing file.&lt;/p&gt;&lt;h4&gt;Journals&lt;/h4&gt;&lt;p&gt;The journals (&quot;Log &lt;i&gt;date&lt;/i&gt; - &lt;i&gt;time&lt;/i&gt;.txt&quot;) live in %1. They stay there when Calvex is removed.&lt;/p&gt;&lt;h4&gt;Keys&lt;/h4&gt;&lt;p&gt;%2; Enter in a text box previews; Tab walks the window, and the arrow keys choose within the modes and the sorting; Ctrl+O adds files; Ctrl+Z offers the last run for undoing (in a text box it first undoes the typing); F1 shows this guide.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex: 多数のファイルの名前を一度に変更&lt;/h3&gt;&lt;p&gt;ファイルを作業リストにドラッグし (または Ctrl+O を押し)、モードを選んで「プレビュー」を押します。何かが変わる前に、プレビューリストに新しい名前がすべて表示されます。「名前の変更」はもう一度確認してから名前を変更します。&lt;/p&gt;&lt;h4&gt;モード&lt;/h4&gt;&lt;p&gt;&lt;b&gt;置換&lt;/b&gt;は「検索」のテキストを各名前から大文字と小文字を区別せずに探し、最初に見つかった箇所を「置換後」のテキストに置き換えます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;番号付け&lt;/b&gt;は各ファイルに新しい名前を付けます。共通部分と、開始番号から始まり指定した桁数以上の連番です。ファイルは選んだ順序 (作成・更新・アクセス日時、名前、サイズ) で番号が付けられ、「昇順」と「降順」で順序が逆になります。「名前 / 番号」は番号を共通部分の後ろに、「番号 / 名前」は前に置きます。「元の名前なし」は新しい名前に古い名前を含めず、「元の名前を付加」は古い名前を新しい名前に加えます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;復元&lt;/b&gt;はログを読み込みます。プレビューにはその名前の変更の前のファイル名が表示され、「名前の変更」で元に戻ります。&lt;/p&gt;&lt;h4&gt;元に戻す&lt;/h4&gt;&lt;p&gt;名前の変更のたびにログが書き込まれます。前回の名前の変更を元に戻すには、Ctrl+Z を押してプレビューを確認し、「名前の変更」を押します。それより前の名前の変更は、「復元」モードでそのログを選ぶと元に戻せます。名前の変更で既存のファイルが置き換えられることはありません。&lt;/p&gt;&lt;h4&gt;ログ&lt;/h4&gt;&lt;p&gt;ログ (「Log &lt;i&gt;日付&lt;/i&gt; - &lt;i&gt;時刻&lt;/i&gt;.txt」) は %1 にあります。Calvex を削除しても残ります。&lt;/p&gt;&lt;h4&gt;キー&lt;/h4&gt;&lt;p&gt;%2。テキストボックスで Enter を押すとプレビューします。Tab でウィンドウ内を移動し、矢印キーでモードと並べ替えの中から選びます。Ctrl+O でファイルを追加します。Ctrl+Z で前回の名前の変更を元に戻す準備をします (テキストボックスでは先に入力を元に戻します)。F1 でこのガイドを表示します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;プレビューと元に戻す機能を備えた、多数のファイルの名前を一度に変更するプログラムです。&lt;/p&gt;&lt;p&gt;Calvex はフリーソフトウェアです。Free Software Foundation が公表した GNU 一般公衆利用許諾書のバージョン 3、または (任意で) それ以降のバージョンの条件の下で、再配布および/または改変できます。いかなる保証もありません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - ヘルプ</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Calvex について</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>ファイル (%1 バイト) が検索・置換テキストの履歴の最大サイズ (%2 バイト) より大きいため、読み込みません: %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>テキストに NUL 文字が含まれています</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure&apos;s description, then the history file&apos;s path</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>calvex::JournalReader</name>
    <message>
        <source>there is no record of its files&apos; identities beside it (%1): the journal was written by an earlier version of Calvex, or the record was removed</source>
        <translation>ログの隣にファイルの識別情報の記録がありません (%1)。ログが以前のバージョンの Calvex で書かれたか、記録が削除されました</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>ファイルの識別情報の記録 %1 は Calvex が書いたものではありません</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>ファイルの識別情報の記録 %1 を読み込めません (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>ファイルの識別情報の記録 %1 がファイルと一致しません (切り詰められたか変更されました)</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>ログの 1 行目に項目数がありません (%1): %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>ログの 1 行目に有効な項目数がありません (%1): %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>ファイル (%1 バイト) が Calvex の書く %2 件のログのどれよりも大きいため、読み込みません: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>ファイル番号ではありません: 「%1」</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>ファイル名は最大 %1 バイトです</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>パスは最大 %1 バイトです</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>ログの読み込みはキャンセルされました: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1: ログは %3 件中 %2 件の後で終わっているため、それらだけを復元できます: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>ログの %1 行目は使用できません (%2)。そのため、それより前の %n 件だけを復元できます: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>ログが開かれていません</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>作業リスト</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>プレビューリスト</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>番号付けのオプション</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>番号付けの順序</translation>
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
            <numerusform>…ほか %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>ファイル名は空にできません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>「%1」はファイル名ではありません</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>ファイル名に「/」は使えません: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>ファイル名に NUL 文字は使えません</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>フォルダーは「/」で終わる絶対パスでなければなりません: 「%1」</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>フォルダーに NUL 文字は使えません</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>フォルダーは空の部分や「.」「..」を含まない正規形のパスでなければなりません: 「%1」</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>フォルダーのパスは最大 %1 バイトです</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>桁数 %1 が大きすぎます (最大 %2)</translation>
    </message>
</context>
<context>
    <name>calvex::Outcome</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure&apos;s description, then the file or folder it concerns</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>calvex::OwnFiles</name>
    <message>
        <source>%1 is one of Calvex&apos;s own files, which only Calvex changes</source>
        <translation>%1 は Calvex 自身のファイルの 1 つで、Calvex だけが変更します</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>ファイルの名前は、そのファイルがあるフォルダー内でだけ変更されます: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>有効なファイル名ではありません: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>%1 の名前を「%2」に変更できません</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>このファイルはシンボリックリンクです。Calvex は自身のファイルの代わりにリンクをたどることはありません: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>このファイルは通常のファイルではありません。Calvex は通常のファイルだけを読み書きします: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>読み込みはキャンセルされました: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>項目 %2 の開始番号 %1</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>桁数 %1</translation>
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
        <translation>Calvex - 進行状況</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>フィールドが有効な UTF-8 テキストではありません (%1 バイト目から)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>ファイルの終わりを越えて読み込みました</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>フィールドが %1 バイトを超えています (%2 バイト目から)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>引用符で囲まれたフィールドが閉じていません (%1 バイト目から)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>数値ではありません: 「%1」</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>今回の名前の変更の前の項目が同じファイルの名前を変更します: %1</translation>
    </message>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>この名前は、今回の名前の変更で名前が変わらないファイルが使っています: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>今回の名前の変更の前の項目が同じ名前になります: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>ファイル名は最大 %1 バイトです</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>大文字と小文字を区別しなければ、この名前のファイルがすでにあります: %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>今回の名前の変更で名前が変わらないファイルが、すでにこの名前を使っています: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>今回の名前の変更の前の項目が、大文字と小文字を区別しなければ同じ名前になります: %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>「全ていいえ」の後で確認しなかった失敗: %1。それらの項目はリストで [Error ] と示されています。</translation>
    </message>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (このフォルダーのファイルは名前を変更しません)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>フォルダー %1 は、ファイルを追加したときのフォルダーではなくなっています (その後、移動、置き換え、またはリンクへの変更がありました): その中のファイルは名前を変更しません</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (%1 の行)</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (ログ %1 の書き込み中)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (ログ %1 の %2 の行の書き込み中)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 は、元に戻そうとしている名前の変更で変更されたファイルではありません (%2): そのままにします</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (%1 は名前を変更しません)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>%1 に使える一時的な名前がありません</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (ファイルの名前は「%1」のままです)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (ファイル「%1」は現在「%2」です)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>ファイル「%1」は名前を戻せませんでした: 現在は %3 の「%2」です</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>ダブルクリックで水平/垂直を切り替え</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>50% にする(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>水平/垂直を切り替え(&amp;T)</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>ファイルを読み込み中</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>ファイルを確認中</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>名前を変更中</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>ログファイルを読み込み中</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>ログを読み込み中</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>ファイルを検索中</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>ファイルを追加中</translation>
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
        <translation>使い方: calvex [オプション] [ファイル]...
        calvex [ファイル]... -- [ファイル]...
多数のファイルの名前を、プレビューと元に戻す機能付きで一度に変更します。

各ファイルは作業リストに置かれます。相対パスは現在のフォルダーで解釈され、
file: URL はローカルファイルを表します。「-」で始まりオプションではない引数は、
その名前のファイルが存在すればファイルとして扱います。「--」の後の引数は
すべて、そのままファイルとして扱います。

  -h, --help     このヘルプを表示して終了
      --version  バージョンを表示して終了
  -style スタイル    ウィンドウを Qt のスタイル (Fusion など) で描画

終了ステータス: ウィンドウを閉じたとき、またはヘルプかバージョンを表示したときは 0、
グラフィカルディスプレイを開けないときは 1、不明なオプションでは 2。
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex: 不明なオプション「%1」(名前が「-」で始まるファイルは「--」の後に置きます: calvex -- %1)</translation>
    </message>
</context>
</TS>
