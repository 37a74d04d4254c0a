<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - Dateien in die Arbeitsliste ziehen - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>Name / Nummer</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>Ohne alten Namen</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellung</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>Diese Einträge wurden ausgelassen, weil sie keine vorhandenen lokalen Dateien oder Ordner sind:</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Dateien hinzufügen …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Über Calvex</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>Letzte Umbenennung rückgängig machen</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Arbeitsliste</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>Vorschauliste</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>Nummer / Name</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>Mit altem Namen</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>1 Name kann nicht vergeben werden: die rote Zeile auswählen, um den Grund zu sehen</translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>Umbenennen der Dateien bestätigen?</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [Doppelklick kopiert den Text des aktiven Dateinamens]</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>Diese Einträge wurden ausgelassen, weil ihre Namen kein gültiger UTF-8-Text sind und nicht sicher umbenannt werden könnten:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>Diese Einträge wurden ausgelassen, weil sie keine Datei und keinen Ordner bezeichnen, die sich umbenennen lassen:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>Diese Einträge kamen mehrfach vor und werden nur einmal übernommen:</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>Die Umbenennung dieses Protokolls endete nach %1 von %2 Eintrag (sie wurde abgebrochen, oder ihr Protokoll konnte nicht zu Ende geschrieben werden); die Einträge, die es enthält, können wiederhergestellt werden.</numerusform>
            <numerusform>Die Umbenennung dieses Protokolls endete nach %1 von %2 Einträgen (sie wurde abgebrochen, oder ihr Protokoll konnte nicht zu Ende geschrieben werden); die Einträge, die es enthält, können wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>Nur nach ihren Namen wiederhergestellt, könnten sie andere Dateien umbenennen, die diese Namen jetzt tragen.</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>Diese Einträge so lassen, wie sie sind? (Nein stellt sie allein nach ihren Namen wieder her.)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex fügt dieser Datei nichts hinzu. Für einen neuen Verlauf verschieben oder löschen Sie %1; Calvex beginnt mit den nächsten Texten, die es sich merkt, einen neuen.</translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>Zeile 1 dieses Protokolls kündigt %1 Eintrag an, und die %2 Zeilen, die ihm folgen, wurden nicht gelesen; nur der angekündigte Eintrag kann wiederhergestellt werden: %3</numerusform>
            <numerusform>Zeile 1 dieses Protokolls kündigt %1 Einträge an, und die %2 Zeilen, die ihnen folgen, wurden nicht gelesen; nur die angekündigten Einträge können wiederhergestellt werden: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>Diese Einträge wurden ausgelassen, weil ihre Pfade länger sind als die %1 Bytes, die das System annimmt:</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>Diese Einträge wurden ausgelassen, weil sie Calvex&apos; eigene Dateien sind (sein Textverlauf, seine Protokolle und deren Begleitdateien), die nur Calvex ändert:</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (beim Ergänzen des Verlaufs der Such- und Ersetzungstexte, %2)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>&amp;Neu nummerieren</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>Ersetzen &amp;durch</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>&amp;Gemeinsamer Teil</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>Sta&amp;rtnummer</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>&amp;Anzahl der Stellen</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>&amp;Protokolldatei</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>%n Name kann nicht vergeben werden: eine rote Zeile auswählen, um den Grund zu sehen</numerusform>
            <numerusform>%n Namen können nicht vergeben werden: eine rote Zeile auswählen, um den Grund zu sehen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>Arbeitsliste (%n Eintrag)</numerusform>
            <numerusform>Arbeitsliste (%n Einträge)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>Vorschauliste (%n Eintrag)</numerusform>
            <numerusform>Vorschauliste (%n Einträge)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>%n der %1 Einträge dieses Protokolls, ab Eintrag %2, kann nicht mit den Dateien abgeglichen werden, die seine Umbenennung umbenannt hat: %3.</numerusform>
            <numerusform>%n der %1 Einträge dieses Protokolls, ab Eintrag %2, können nicht mit den Dateien abgeglichen werden, die seine Umbenennung umbenannt hat: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>Soll die Vorschau abgebrochen werden?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>Soll das Umbenennen abgebrochen werden?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (Calvex in einer Desktop-Sitzung starten)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex: Grafische Anzeige kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>die Wayland-Plattform von Qt ist nicht installiert (das Paket qt6-wayland installieren)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, und %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>sie liegt auf einem anderen Dateisystem als die Datei, die die Umbenennung umbenannt hat</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>es ist eine andere Datei: ihre Inode-Nummer weicht ab</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>es ist eine andere Datei mit derselben Inode-Nummer: sie wurde zu einer anderen Zeit erstellt</translation>
    </message>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>ihre Größe oder Änderungszeit weicht von der Datei ab, die die Umbenennung umbenannt hat</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>es ist eine andere Datei mit derselben Inode-Nummer: ihre Größe weicht ab</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>es ist eine andere Datei, die die Umbenennung umbenannt hat</translation>
    </message>
</context>
<context>
    <name>calvex::HelpWindow</name>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;Ein Programm, das viele Dateien auf einmal umbenennt, mit Vorschau und Rückgängig.&lt;/p&gt;&lt;p&gt;Calvex ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Es wird ohne jede Gewährleistung bereitgestellt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - Hilfe</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Über Calvex</translation>
    </message>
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
        <translation>&lt;h3&gt;Calvex: viele Dateien auf einmal umbenennen&lt;/h3&gt;&lt;p&gt;Ziehen Sie Dateien in die Arbeitsliste (oder drücken Sie Strg+O), wählen Sie einen Modus und klicken Sie auf „Vorschau“: Die Vorschauliste zeigt jeden neuen Namen, bevor sich etwas ändert. „Umbenennen“ fragt noch einmal nach und benennt dann um.&lt;/p&gt;&lt;h4&gt;Modi&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Ersetzen&lt;/b&gt; sucht den Text aus „Suchen“ in jedem Namen, ohne Beachtung der Groß-/Kleinschreibung, und ersetzt sein erstes Vorkommen durch den Text aus „Ersetzen durch“.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Neu nummerieren&lt;/b&gt; gibt jeder Datei einen neuen Namen: den gemeinsamen Teil und eine laufende Nummer, die bei der Startnummer beginnt und mindestens die angegebene Anzahl Stellen hat. Die Dateien werden in der gewählten Reihenfolge nummeriert (nach Erstellungs-, Änderungs- oder Zugriffsdatum, nach Name oder nach Größe); „Aufsteigend“ und „Absteigend“ kehren die Reihenfolge um. „Name / Nummer“ setzt die Nummer hinter den gemeinsamen Teil, „Nummer / Name“ davor; „Ohne alten Namen“ lässt den alten Namen im neuen weg, „Mit altem Namen“ fügt ihn dem neuen hinzu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wiederherstellen&lt;/b&gt; liest ein Protokoll: Die Vorschau zeigt die Namen, die die Dateien vor dieser Umbenennung hatten, und „Umbenennen“ stellt sie wieder her.&lt;/p&gt;&lt;h4&gt;Rückgängig machen&lt;/h4&gt;&lt;p&gt;Jede Umbenennung schreibt ein Protokoll. Um die letzte Umbenennung rückgängig zu machen, drücken Sie Strg+Z, prüfen die Vorschau und klicken auf „Umbenennen“. Eine ältere Umbenennung wird rückgängig gemacht, indem Sie ihr Protokoll im Modus „Wiederherstellen“ wählen. Eine Umbenennung ersetzt nie eine vorhandene Datei.&lt;/p&gt;&lt;h4&gt;Protokolle&lt;/h4&gt;&lt;p&gt;Die Protokolle („Log &lt;i&gt;Datum&lt;/i&gt; - &lt;i&gt;Uhrzeit&lt;/i&gt;.txt“) liegen in %1. Sie bleiben dort, wenn Calvex entfernt wird.&lt;/p&gt;&lt;h4&gt;Tasten&lt;/h4&gt;&lt;p&gt;%2; die Eingabetaste in einem Textfeld zeigt die Vorschau; Tab geht durch das Fenster, und die Pfeiltasten wählen innerhalb der Modi und der Sortierung; Strg+O fügt Dateien hinzu; Strg+Z bietet die letzte Umbenennung zum Rückgängigmachen an (in einem Textfeld macht es zuerst das Getippte rückgängig); F1 zeigt diese Hilfe.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure&apos;s description, then the history file&apos;s path</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>Die Datei ist größer (%1 Bytes), als ein Verlauf von Such- und Ersetzungstexten wird (%2 Bytes), und wird nicht gelesen: %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>Ein Text enthält ein NUL-Zeichen</translation>
    </message>
</context>
<context>
    <name>calvex::JournalReader</name>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>Zeile 1 des Protokolls enthält keine Anzahl der Einträge (%1): %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>Zeile 1 des Protokolls enthält keine gültige Anzahl der Einträge (%1): %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>Die Datei ist größer (%1 Bytes) als jedes Protokoll mit %2 Einträgen, das Calvex schreibt, und wird nicht gelesen: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>Keine Dateinummer: „%1“</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Ein Dateiname fasst höchstens %1 Bytes</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>Ein Pfad fasst höchstens %1 Bytes</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>Das Lesen des Protokolls wurde abgebrochen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1: Das Protokoll endet nach %2 von %3 Eintrag, daher können nur diese wiederhergestellt werden: %4</numerusform>
            <numerusform>%1: Das Protokoll endet nach %2 von %3 Einträgen, daher können nur diese wiederhergestellt werden: %4</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no record of its files&apos; identities beside it (%1): the journal was written by an earlier version of Calvex, or the record was removed</source>
        <translation>neben ihm liegt keine Aufzeichnung der Identitäten seiner Dateien (%1): Das Protokoll wurde von einer früheren Version von Calvex geschrieben, oder die Aufzeichnung wurde entfernt</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>die Aufzeichnung der Identitäten seiner Dateien, %1, stammt nicht von Calvex</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>die Aufzeichnung der Identitäten seiner Dateien, %1, kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>die Aufzeichnung der Identitäten seiner Dateien, %1, beschreibt sie nicht (sie wurde gekürzt oder verändert)</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>Zeile %1 des Protokolls ist nicht verwendbar (%2), daher kann nur %n Eintrag davor wiederhergestellt werden: %3</numerusform>
            <numerusform>Zeile %1 des Protokolls ist nicht verwendbar (%2), daher können nur die %n Einträge davor wiederhergestellt werden: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>Das Protokoll ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>ARBEITSLISTE</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>VORSCHAULISTE</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>NUMMERIERUNG: OPTIONEN</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>NUMMERIERUNG: REIHENFOLGE</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>AKTIONEN</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>… und %n weiterer</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Ein Dateiname darf nicht leer sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>„%1“ ist kein Dateiname</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>Ein Dateiname darf kein „/“ enthalten: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>Ein Dateiname darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>Ein Ordner muss ein absoluter Pfad sein, der auf „/“ endet: „%1“</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>Ein Ordner darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>Ein Ordner muss ein Pfad in Normalform sein, ohne leere Teile, „.“ oder „..“: „%1“</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>Ein Ordnerpfad fasst höchstens %1 Bytes</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>Die Anzahl der Stellen %1 ist zu groß (höchstens %2)</translation>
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
        <translation>%1 ist eine von Calvex&apos; eigenen Dateien, die nur Calvex ändert</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>Eine Datei wird nur innerhalb ihres eigenen Ordners umbenannt: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>Kein gültiger Dateiname: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>%1 kann nicht in „%2“ umbenannt werden</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>Die Datei ist ein symbolischer Link, und Calvex folgt nie einem Link anstelle seiner eigenen Dateien: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>Die Datei ist keine reguläre Datei, und Calvex liest und schreibt nur reguläre Dateien: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>Das Lesen wurde abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>Startnummer %1 für Eintrag %2</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>Anzahl der Stellen %1</translation>
    </message>
</context>
<context>
    <name>calvex::ProgressWindow</name>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 von %3
%4</translation>
    </message>
    <message>
        <source>Calvex - Progress</source>
        <translation>Calvex - Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>Ein Feld ist kein gültiger UTF-8-Text (ab Byte %1)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>Ein Feld enthält mehr als %1 Bytes (ab Byte %2)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>Ein Feld in Anführungszeichen ist nicht geschlossen (ab Byte %1)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>Keine Zahl: „%1“</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>Den Namen behält eine Datei dieser Umbenennung, die nicht umbenannt wird: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>Ein früherer Eintrag dieser Umbenennung erhält denselben Namen: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Ein Dateiname fasst höchstens %1 Bytes</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>Eine Datei trägt bereits diesen Namen (ohne Beachtung der Groß-/Kleinschreibung): %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>Eine Datei, die bei dieser Umbenennung nicht umbenannt wird, trägt bereits diesen Namen: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>Ein früherer Eintrag dieser Umbenennung erhält denselben Namen (ohne Beachtung der Groß-/Kleinschreibung): %1</translation>
    </message>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>Ein früherer Eintrag dieser Umbenennung benennt dieselbe Datei um: %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (keine Datei in diesem Ordner wird umbenannt)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>Der Ordner %1 ist nicht mehr der Ordner, aus dem die Dateien hinzugefügt wurden (er wurde seitdem verschoben, ersetzt oder in einen Link umgewandelt): Keine Datei darin wird umbenannt</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (beim Schreiben des Protokolls %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (beim Schreiben des Protokolls %1, der Zeile von %2)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 ist nicht die Datei, die die rückgängig zu machende Umbenennung umbenannt hat (%2), und bleibt unberührt</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (%1 wird nicht umbenannt)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>Kein freier temporärer Name für %1</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (die Datei behält den Namen „%1“)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (die Datei „%1“ heißt jetzt „%2“)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>Die Datei „%1“ konnte ihren Namen nicht zurückerhalten und heißt jetzt „%2“ in %3</translation>
    </message>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>Nach „Nein, keine“ nicht mehr erfragte Fehler: %1. Ihre Einträge sind in der Liste mit [Error ] markiert.</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (beim Schreiben der Zeile von %1)</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>Doppelklick wechselt zwischen waagerecht und senkrecht</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>&amp;Auf 50&#xa0;% setzen</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>&amp;Waagerecht/senkrecht umschalten</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>Dateien werden gelesen</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Dateien werden geprüft</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>Protokoll wird gelesen</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>Dateien werden gesucht</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Dateien werden hinzugefügt</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>Protokolldatei wird gelesen</translation>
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
        <translation>Aufruf: calvex [OPTION] [DATEI]...
       calvex [DATEI]... -- [DATEI]...
Benennt viele Dateien auf einmal um, mit Vorschau und Rückgängig.

Jede DATEI kommt in die Arbeitsliste; relative Pfade gelten im aktuellen
Ordner, und eine file:-URL bezeichnet eine lokale Datei. Ein Argument, das mit
„-“ beginnt und keine Option ist, ist eine Datei, wenn es eine Datei dieses
Namens gibt. Nach „--“ ist jedes Argument eine Datei, so genommen, wie es ist.

  -h, --help     diese Hilfe zeigen und beenden
      --version  die Version zeigen und beenden
  -style STIL    das Fenster in einem Qt-Stil zeichnen, etwa Fusion

Rückgabewert: 0, wenn das Fenster geschlossen oder die Hilfe oder Version
gezeigt wurde, 1, wenn keine grafische Anzeige geöffnet werden kann, 2 bei
einer unbekannten Option.
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex: unbekannte Option „%1“ (eine Datei, deren Name mit „-“ beginnt, gehört hinter „--“: calvex -- %1)</translation>
    </message>
</context>
</TS>
