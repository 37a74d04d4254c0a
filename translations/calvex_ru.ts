<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>П&amp;росмотр</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>&amp;Замена</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>Нумера&amp;ция</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>&amp;Восстановление</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Искать</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>Заменить &amp;на</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>&amp;Общая часть</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>Первый но&amp;мер</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>&amp;Число цифр</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>&amp;Журнал для восстановления</translation>
    </message>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - Перетащите файлы в рабочий список - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>Имя / Номер</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>Без старого имени</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создание</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Добавить файлы…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>О программе Calvex</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>Отменить последнее переименование</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>Журнал для восстановления</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Рабочий список</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (при добавлении в историю текстов поиска и замены, %2)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex ничего не добавляет в этот файл. Чтобы начать историю заново, переместите или удалите %1; Calvex начнёт новую со следующих запомненных текстов.</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>Номер / Имя</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>Со старым именем</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>1 имя не удастся присвоить: выберите красную строку, чтобы узнать причину</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>%n имя не удастся присвоить: выберите красную строку, чтобы узнать причину</numerusform>
            <numerusform>%n имени не удастся присвоить: выберите красную строку, чтобы узнать причину</numerusform>
            <numerusform>%n имён не удастся присвоить: выберите красную строку, чтобы узнать причину</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>Рабочий список (%n элемент)</numerusform>
            <numerusform>Рабочий список (%n элемента)</numerusform>
            <numerusform>Рабочий список (%n элементов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>Предпросмотр (%n элемент)</numerusform>
            <numerusform>Предпросмотр (%n элемента)</numerusform>
            <numerusform>Предпросмотр (%n элементов)</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>Подтвердить переименование файлов?</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>Переименование по этому журналу остановилось после %1 из %2 элемента (оно было отменено, или его журнал не удалось записать до конца); содержащиеся в нём элементы можно восстановить.</numerusform>
            <numerusform>Переименование по этому журналу остановилось после %1 из %2 элементов (оно было отменено, или его журнал не удалось записать до конца); содержащиеся в нём элементы можно восстановить.</numerusform>
            <numerusform>Переименование по этому журналу остановилось после %1 из %2 элементов (оно было отменено, или его журнал не удалось записать до конца); содержащиеся в нём элементы можно восстановить.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>Строка 1 этого журнала объявляет %1 элемент, а следующие за ним строки (%2) не прочитаны; восстановить можно только объявленные элементы: %3</numerusform>
            <numerusform>Строка 1 этого журнала объявляет %1 элемента, а следующие за ними строки (%2) не прочитаны; восстановить можно только объявленные элементы: %3</numerusform>
            <numerusform>Строка 1 этого журнала объявляет %1 элементов, а следующие за ними строки (%2) не прочитаны; восстановить можно только объявленные элементы: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>%n из %1 элементов этого журнала, начиная с элемента %2, нельзя сверить с файлами, которые переименовало его переименование: %3.</numerusform>
            <numerusform>%n из %1 элементов этого журнала, начиная с элемента %2, нельзя сверить с файлами, которые переименовало его переименование: %3.</numerusform>
            <numerusform>%n из %1 элементов этого журнала, начиная с элемента %2, нельзя сверить с файлами, которые переименовало его переименование: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>Восстановленные только по именам, они могут переименовать другие файлы, которые теперь носят эти имена.</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>Оставить эти элементы как есть? («Нет» восстанавливает их только по именам.)</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [Двойной щелчок копирует текст активного имени файла]</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>Эти элементы пропущены, так как это не существующие локальные файлы или папки:</translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>Эти элементы пропущены, так как их пути длиннее допустимого в системе предела (%1 байт):</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>Эти элементы пропущены, так как их имена — недопустимый текст UTF-8 и их нельзя безопасно переименовать:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>Эти элементы пропущены, так как они не указывают на файл или папку, которые можно переименовать:</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>Эти элементы пропущены, так как это собственные файлы Calvex (его история текстов, журналы и сопутствующие им файлы), которые изменяет только Calvex:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>Эти элементы встретились несколько раз и берутся один раз:</translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>Отменить предпросмотр?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>Отменить переименование?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>платформа Wayland для Qt не установлена (установите пакет qt6-wayland)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex: не удаётся открыть графический дисплей: %1</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>не задана ни DISPLAY, ни WAYLAND_DISPLAY (запустите Calvex в сеансе рабочего стола)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 и %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>его размер или время изменения отличается от файла, который переименовало переименование</translation>
    </message>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>он находится в другой файловой системе, чем файл, который переименовало переименование</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>это другой файл: номер его индексного дескриптора отличается</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>это другой файл с тем же номером индексного дескриптора: он создан в другое время</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>это другой файл с тем же номером индексного дескриптора: его размер отличается</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>это другой файл, который переименовало переименование</translation>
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
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex: renaming many files at once&lt;/h3&gt;&lt;p&gt;Drop files onto the worklist (or press Ctrl+O), choose a mode, and press Preview: the preview list shows every new name before anything changes. Rename asks once more, then renames.&lt;/p&gt;&lt;h4&gt;Modes&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Replace&lt;/b&gt; finds the text of Find in each name, ignoring letter case, and replaces its first occurrence with the text of Replace with.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recreate&lt;/b&gt; gives each file a new name: the common part and a running number that starts at the first number, with at least the number of digits given. The files are numbered in the order chosen (by date created, modified or accessed, by name or by size); Ascending and Descending turn the order round. Name / Number puts the number after the common part, Number / Name before it; Delete Original Name leaves the old name out, Append Original Name adds it to the new one.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Restore&lt;/b&gt; reads a journal: the preview shows the names the files had before that run, and Rename puts them back.&lt;/p&gt;&lt;h4&gt;Undo&lt;/h4&gt;&lt;p&gt;Each run writes a journal. To undo the last run, press Ctrl+Z, check the preview and press Rename. An older run is undone by choosing its journal in Restore mode. A rename never replaces an existing file.&lt;/p&gt;&lt;h4&gt;Journals&lt;/h4&gt;&lt;p&gt;The journals (&quot;Log &lt;i&gt;date&lt;/i&gt; - &lt;i&gt;time&lt;/i&gt;.txt&quot;) live in %1. They stay there when Calvex is removed.&lt;/p&gt;&lt;h4&gt;Keys&lt;/h4&gt;&lt;p&gt;%2; Enter in a text box previews; Tab walks the window, and the arrow keys choose within the modes and the sorting; Ctrl+O adds files; Ctrl+Z offers the last run for undoing (in a text box it first undoes the typing); F1 shows this guide.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex: переименование множества файлов сразу&lt;/h3&gt;&lt;p&gt;Перетащите файлы в рабочий список (или нажмите Ctrl+O), выберите режим и нажмите «Просмотр»: предпросмотр показывает каждое новое имя, прежде чем что-либо изменится. «Переименовать» ещё раз спрашивает подтверждение, затем переименовывает.&lt;/p&gt;&lt;h4&gt;Режимы&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Замена&lt;/b&gt; ищет текст из поля «Искать» в каждом имени без учёта регистра и заменяет его первое вхождение текстом из поля «Заменить на».&lt;/p&gt;&lt;p&gt;&lt;b&gt;Нумерация&lt;/b&gt; даёт каждому файлу новое имя: общую часть и порядковый номер, который начинается с первого номера и содержит не меньше указанного числа цифр. Файлы нумеруются в выбранном порядке (по дате создания, изменения или доступа, по имени или по размеру); «По возрастанию» и «По убыванию» меняют порядок на обратный. «Имя / Номер» ставит номер после общей части, «Номер / Имя» — перед ней; «Без старого имени» не включает старое имя в новое, «Со старым именем» добавляет его к новому.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Восстановление&lt;/b&gt; читает журнал: предпросмотр показывает имена, которые файлы носили до того переименования, а «Переименовать» возвращает их.&lt;/p&gt;&lt;h4&gt;Отмена&lt;/h4&gt;&lt;p&gt;Каждое переименование записывает журнал. Чтобы отменить последнее переименование, нажмите Ctrl+Z, проверьте предпросмотр и нажмите «Переименовать». Более раннее переименование отменяется выбором его журнала в режиме «Восстановление». Переименование никогда не заменяет существующий файл.&lt;/p&gt;&lt;h4&gt;Журналы&lt;/h4&gt;&lt;p&gt;Журналы («Log &lt;i&gt;дата&lt;/i&gt; - &lt;i&gt;время&lt;/i&gt;.txt») хранятся в %1. Они остаются там после удаления Calvex.&lt;/p&gt;&lt;h4&gt;Клавиши&lt;/h4&gt;&lt;p&gt;%2; Enter в текстовом поле показывает предпросмотр; Tab переходит по окну, а клавиши со стрелками выбирают внутри режимов и сортировки; Ctrl+O добавляет файлы; Ctrl+Z предлагает отменить последнее переименование (в текстовом поле сначала отменяет набранное); F1 показывает эту справку.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;Программа для переименования множества файлов сразу, с предпросмотром и отменой.&lt;/p&gt;&lt;p&gt;Calvex — свободная программа: вы можете распространять и/или изменять её на условиях GNU General Public License, опубликованной Free Software Foundation, версии 3 или (по вашему выбору) любой более поздней версии. Она поставляется без каких-либо гарантий.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - Справка</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>О программе Calvex</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>Файл больше (%1 байт), чем вырастает история текстов поиска и замены (%2 байт), и не читается: %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>Текст содержит символ NUL</translation>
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
        <translation>рядом с ним нет записи об идентичности его файлов (%1): журнал записан более ранней версией Calvex, или запись удалена</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>запись об идентичности его файлов, %1, сделана не Calvex</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>запись об идентичности его файлов, %1, не удаётся прочитать (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>запись об идентичности его файлов, %1, их не описывает (она обрезана или изменена)</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>Строка 1 журнала не содержит числа элементов (%1): %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>Строка 1 журнала не содержит допустимого числа элементов (%1): %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>Файл больше (%1 байт), чем любой журнал, который Calvex пишет для такого числа элементов (%2), и не читается: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>Не номер файла: «%1»</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Имя файла занимает не более %1 байт</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>Путь занимает не более %1 байт</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>Чтение журнала отменено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1: журнал заканчивается после %2 из %3 элемента, поэтому восстановить можно только их: %4</numerusform>
            <numerusform>%1: журнал заканчивается после %2 из %3 элементов, поэтому восстановить можно только их: %4</numerusform>
            <numerusform>%1: журнал заканчивается после %2 из %3 элементов, поэтому восстановить можно только их: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>Строку %1 журнала нельзя использовать (%2), поэтому восстановить можно только %n элемент перед ней: %3</numerusform>
            <numerusform>Строку %1 журнала нельзя использовать (%2), поэтому восстановить можно только %n элемента перед ней: %3</numerusform>
            <numerusform>Строку %1 журнала нельзя использовать (%2), поэтому восстановить можно только %n элементов перед ней: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>Журнал не открыт</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>РАБОЧИЙ СПИСОК</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>ПРЕДПРОСМОТР</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>РЕЖИМ</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>ПАРАМЕТРЫ НУМЕРАЦИИ</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>ПОРЯДОК НУМЕРАЦИИ</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>ДЕЙСТВИЯ</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>… и ещё %n</numerusform>
            <numerusform>… и ещё %n</numerusform>
            <numerusform>… и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Имя файла не может быть пустым</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>«%1» — не имя файла</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>Имя файла не может содержать «/»: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>Имя файла не может содержать символ NUL</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>Папка должна быть абсолютным путём, оканчивающимся на «/»: «%1»</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>Папка не может содержать символ NUL</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>Папка должна быть путём в нормальной форме, без пустых частей, «.» и «..»: «%1»</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>Путь папки занимает не более %1 байт</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>Число цифр %1 слишком велико (не более %2)</translation>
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
        <translation>%1 — один из собственных файлов Calvex, которые изменяет только Calvex</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>Файл переименовывается только внутри своей папки: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>Недопустимое имя файла: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>%1 нельзя переименовать в «%2»</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>Файл — символическая ссылка, а Calvex никогда не следует по ссылке вместо своих файлов: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>Файл не является обычным файлом, а Calvex читает и пишет только обычные файлы: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>Чтение отменено: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>первый номер %1 для элемента %2</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>число цифр %1</translation>
    </message>
</context>
<context>
    <name>calvex::ProgressWindow</name>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 из %3
%4</translation>
    </message>
    <message>
        <source>Calvex - Progress</source>
        <translation>Calvex - Ход работы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>Поле — недопустимый текст UTF-8 (с байта %1)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>Поле занимает больше %1 байт (с байта %2)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>Поле в кавычках не закрыто (с байта %1)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>Не число: «%1»</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>Более ранний элемент этого переименования переименовывает тот же файл: %1</translation>
    </message>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>Это имя сохраняет файл этого переименования, который не переименовывается: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>Более ранний элемент этого переименования получает то же имя: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Имя файла занимает не более %1 байт</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>Файл с этим именем уже есть (без учёта регистра): %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>Это имя уже носит файл, который в этом переименовании не переименовывается: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>Более ранний элемент этого переименования получает то же имя (без учёта регистра): %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>Ошибки, о которых больше не спрашивалось после «Нет для всех»: %1. Их элементы отмечены в списке как [Error ].</translation>
    </message>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (ни один файл в этой папке не переименовывается)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>Папка %1 уже не та папка, из которой были добавлены файлы (с тех пор она перемещена, заменена или превращена в ссылку): ни один файл в ней не переименовывается</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (строки для %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (при записи журнала %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (при записи журнала %1, строки для %2)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 — не тот файл, который переименовало отменяемое переименование (%2): он остаётся как есть</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (%1 не переименовывается)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>Нет свободного временного имени для %1</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (файл сохраняет имя «%1»)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (файл «%1» теперь называется «%2»)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>Файлу «%1» не удалось вернуть имя: теперь он называется «%2» в %3</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>Двойной щелчок переключает горизонтально/вертикально</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>&amp;Установить на 50%</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>&amp;Переключить горизонтально/вертикально</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>Чтение файлов</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Проверка файлов</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>Чтение файла журнала</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>Чтение журнала</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Добавление файлов</translation>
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
        <translation>Использование: calvex [ПАРАМЕТР] [ФАЙЛ]...
               calvex [ФАЙЛ]... -- [ФАЙЛ]...
Переименовывает множество файлов сразу, с предпросмотром и отменой.

Каждый ФАЙЛ помещается в рабочий список; относительные пути читаются в
текущей папке, а URL file: указывает на локальный файл. Аргумент, который
начинается с «-» и не является параметром, считается файлом, если файл с
таким именем существует. После «--» каждый аргумент — файл, взятый как есть.

  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти
  -style СТИЛЬ   рисовать окно в стиле Qt, например Fusion

Код возврата: 0, когда окно закрыто или показаны справка или версия,
1, когда не удаётся открыть графический дисплей, 2 при неизвестном параметре.
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex: неизвестный параметр «%1» (файл, имя которого начинается с «-», указывается после «--»: calvex -- %1)</translation>
    </message>
</context>
</TS>
