<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>&amp;Rename</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>&amp;Zastępowanie</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>N&amp;umerowanie</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>P&amp;rzywracanie</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>Zastąp prz&amp;ez</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>&amp;Wspólna część</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>Pierwszy nu&amp;mer</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>&amp;Liczba cyfr</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>&amp;Dziennik do przywrócenia</translation>
    </message>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - Przeciągnij pliki na listę roboczą - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>Nazwa / Numer</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>Bez starej nazwy</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzenie</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modyfikacja</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Dodaj pliki…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>O programie Calvex</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>Cofnij ostatnią zmianę nazw</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>Dziennik do przywrócenia</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Lista robocza</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (podczas dopisywania do historii tekstów wyszukiwania i zastępowania, %2)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex nic nie dopisuje do tego pliku. Aby zacząć nową historię, przenieś lub usuń %1; Calvex zacznie nową od następnych zapamiętanych tekstów.</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>Numer / Nazwa</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>Ze starą nazwą</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>Nie można nadać 1 nazwy: zaznacz czerwony wiersz, aby zobaczyć dlaczego</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>Nie można nadać %n nazwy: zaznacz czerwony wiersz, aby zobaczyć dlaczego</numerusform>
            <numerusform>Nie można nadać %n nazw: zaznacz czerwony wiersz, aby zobaczyć dlaczego</numerusform>
            <numerusform>Nie można nadać %n nazw: zaznacz czerwony wiersz, aby zobaczyć dlaczego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>Lista robocza (%n element)</numerusform>
            <numerusform>Lista robocza (%n elementy)</numerusform>
            <numerusform>Lista robocza (%n elementów)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>Podgląd (%n element)</numerusform>
            <numerusform>Podgląd (%n elementy)</numerusform>
            <numerusform>Podgląd (%n elementów)</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>Potwierdzić zmianę nazw plików?</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>Zmiana nazw z tego dziennika zatrzymała się po %1 z %2 elementu (została anulowana lub jej dziennika nie dało się zapisać do końca); zawarte w nim elementy można przywrócić.</numerusform>
            <numerusform>Zmiana nazw z tego dziennika zatrzymała się po %1 z %2 elementów (została anulowana lub jej dziennika nie dało się zapisać do końca); zawarte w nim elementy można przywrócić.</numerusform>
            <numerusform>Zmiana nazw z tego dziennika zatrzymała się po %1 z %2 elementów (została anulowana lub jej dziennika nie dało się zapisać do końca); zawarte w nim elementy można przywrócić.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>Wiersz 1 tego dziennika zapowiada %1 element, a następujące wiersze (%2) nie zostały odczytane; przywrócić można tylko zapowiedziane elementy: %3</numerusform>
            <numerusform>Wiersz 1 tego dziennika zapowiada %1 elementy, a następujące wiersze (%2) nie zostały odczytane; przywrócić można tylko zapowiedziane elementy: %3</numerusform>
            <numerusform>Wiersz 1 tego dziennika zapowiada %1 elementów, a następujące wiersze (%2) nie zostały odczytane; przywrócić można tylko zapowiedziane elementy: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>%n z %1 elementów tego dziennika, od elementu %2, nie może zostać porównany z plikami, których nazwy zmieniono: %3.</numerusform>
            <numerusform>%n z %1 elementów tego dziennika, od elementu %2, nie mogą zostać porównane z plikami, których nazwy zmieniono: %3.</numerusform>
            <numerusform>%n z %1 elementów tego dziennika, od elementu %2, nie może zostać porównanych z plikami, których nazwy zmieniono: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>Przywrócone tylko według nazw, mogłyby zmienić nazwy innych plików, które teraz noszą te nazwy.</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>Pozostawić te elementy bez zmian? (Nie przywraca je tylko według nazw.)</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [Dwukrotne kliknięcie kopiuje tekst aktywnej nazwy pliku]</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>Pominięto te elementy, ponieważ nie są istniejącymi lokalnymi plikami ani katalogami:</translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>Pominięto te elementy, ponieważ ich ścieżki są dłuższe niż dopuszczalne w systemie %1 B:</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>Pominięto te elementy, ponieważ ich nazwy nie są poprawnym tekstem UTF-8 i nie dałoby się bezpiecznie zmienić ich nazw:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>Pominięto te elementy, ponieważ nie wskazują pliku ani katalogu, którego nazwę można zmienić:</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>Pominięto te elementy, ponieważ są własnymi plikami programu Calvex (jego historią tekstów, dziennikami i towarzyszącymi im plikami), które zmienia tylko Calvex:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>Te elementy wystąpiły więcej niż raz i są brane tylko raz:</translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>Anulować podgląd?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>Anulować zmianę nazw?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>platforma Wayland biblioteki Qt nie jest zainstalowana (zainstaluj pakiet qt6-wayland)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex: nie można otworzyć ekranu graficznego: %1</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY (uruchom Calvex w sesji pulpitu)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 i %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>jego rozmiar lub czas modyfikacji różni się od pliku, którego nazwę zmieniono</translation>
    </message>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>leży w innym systemie plików niż plik, którego nazwę zmieniono</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>to inny plik: jego numer i-węzła jest inny</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>to inny plik, który dostał ten sam numer i-węzła: został utworzony w innym czasie</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>to inny plik, który dostał ten sam numer i-węzła: jego rozmiar jest inny</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>to inny plik, którego nazwę zmieniono</translation>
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
        <translation>&lt;h3&gt;Calvex: zmiana nazw wielu plików naraz&lt;/h3&gt;&lt;p&gt;Przeciągnij pliki na listę roboczą (lub naciśnij Ctrl+O), wybierz tryb i kliknij „Podgląd”: podgląd pokazuje każdą nową nazwę, zanim cokolwiek się zmieni. „Zmień nazwę” pyta jeszcze raz, a potem zmienia nazwy.&lt;/p&gt;&lt;h4&gt;Tryby&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Zastępowanie&lt;/b&gt; szuka tekstu z pola „Szukaj” w każdej nazwie, bez rozróżniania wielkości liter, i zastępuje jego pierwsze wystąpienie tekstem z pola „Zastąp przez”.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Numerowanie&lt;/b&gt; nadaje każdemu plikowi nową nazwę: wspólną część i kolejny numer, który zaczyna się od pierwszego numeru i ma co najmniej podaną liczbę cyfr. Pliki są numerowane w wybranej kolejności (według daty utworzenia, modyfikacji lub dostępu, według nazwy lub rozmiaru); „Rosnąco” i „Malejąco” odwracają kolejność. „Nazwa / Numer” stawia numer po wspólnej części, „Numer / Nazwa” przed nią; „Bez starej nazwy” pomija starą nazwę w nowej, „Ze starą nazwą” dodaje ją do nowej.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Przywracanie&lt;/b&gt; czyta dziennik: podgląd pokazuje nazwy, jakie pliki miały przed tą zmianą nazw, a „Zmień nazwę” je przywraca.&lt;/p&gt;&lt;h4&gt;Cofanie&lt;/h4&gt;&lt;p&gt;Każda zmiana nazw zapisuje dziennik. Aby cofnąć ostatnią zmianę nazw, naciśnij Ctrl+Z, sprawdź podgląd i kliknij „Zmień nazwę”. Wcześniejszą zmianę nazw cofa się, wybierając jej dziennik w trybie „Przywracanie”. Zmiana nazwy nigdy nie zastępuje istniejącego pliku.&lt;/p&gt;&lt;h4&gt;Dzienniki&lt;/h4&gt;&lt;p&gt;Dzienniki („Log &lt;i&gt;data&lt;/i&gt; - &lt;i&gt;godzina&lt;/i&gt;.txt”) znajdują się w %1. Zostają tam po usunięciu programu Calvex.&lt;/p&gt;&lt;h4&gt;Klawisze&lt;/h4&gt;&lt;p&gt;%2; Enter w polu tekstowym pokazuje podgląd; Tab przechodzi po oknie, a klawisze strzałek wybierają w obrębie trybów i sortowania; Ctrl+O dodaje pliki; Ctrl+Z proponuje cofnięcie ostatniej zmiany nazw (w polu tekstowym najpierw cofa wpisywanie); F1 pokazuje tę pomoc.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;Program do zmiany nazw wielu plików naraz, z podglądem i cofaniem.&lt;/p&gt;&lt;p&gt;Calvex jest wolnym oprogramowaniem: możesz go rozpowszechniać i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU opublikowanej przez Free Software Foundation, w wersji 3 tej Licencji lub (według twojego wyboru) dowolnej późniejszej. Jest dostarczany bez żadnej gwarancji.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - Pomoc</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>O programie Calvex</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>Plik jest większy (%1 B), niż może urosnąć historia tekstów wyszukiwania i zastępowania (%2 B), i nie jest odczytywany: %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>Tekst zawiera znak NUL</translation>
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
        <translation>obok niego nie ma zapisu tożsamości jego plików (%1): dziennik zapisała wcześniejsza wersja programu Calvex albo zapis usunięto</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>zapis tożsamości jego plików, %1, nie pochodzi od programu Calvex</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>zapisu tożsamości jego plików, %1, nie można odczytać (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>zapis tożsamości jego plików, %1, ich nie opisuje (został skrócony lub zmieniony)</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>Wiersz 1 dziennika nie zawiera liczby elementów (%1): %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>Wiersz 1 dziennika nie zawiera poprawnej liczby elementów (%1): %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>Plik jest większy (%1 B) niż jakikolwiek dziennik zapisywany przez Calvex dla takiej liczby elementów (%2), i nie jest odczytywany: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>To nie jest numer pliku: „%1”</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Nazwa pliku ma co najwyżej %1 B</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>Ścieżka ma co najwyżej %1 B</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>Anulowano odczyt dziennika: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1: dziennik kończy się po %2 z %3 elementu, więc tylko te można przywrócić: %4</numerusform>
            <numerusform>%1: dziennik kończy się po %2 z %3 elementów, więc tylko te można przywrócić: %4</numerusform>
            <numerusform>%1: dziennik kończy się po %2 z %3 elementów, więc tylko te można przywrócić: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>Wiersza %1 dziennika nie można użyć (%2), więc przywrócić można tylko %n element przed nim: %3</numerusform>
            <numerusform>Wiersza %1 dziennika nie można użyć (%2), więc przywrócić można tylko %n elementy przed nim: %3</numerusform>
            <numerusform>Wiersza %1 dziennika nie można użyć (%2), więc przywrócić można tylko %n elementów przed nim: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>Dziennik nie jest otwarty</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>LISTA ROBOCZA</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>PODGLĄD</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>USTAWIENIA</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>TRYB</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>OPCJE NUMEROWANIA</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>KOLEJNOŚĆ NUMEROWANIA</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>DZIAŁANIA</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>… i %n inny</numerusform>
            <numerusform>… i %n inne</numerusform>
            <numerusform>… i %n innych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Nazwa pliku nie może być pusta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>„%1” nie jest nazwą pliku</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>Nazwa pliku nie może zawierać „/”: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>Nazwa pliku nie może zawierać znaku NUL</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>Katalog musi być ścieżką bezwzględną zakończoną na „/”: „%1”</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>Katalog nie może zawierać znaku NUL</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>Katalog musi być ścieżką w postaci normalnej, bez pustych części, „.” ani „..”: „%1”</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>Ścieżka katalogu ma co najwyżej %1 B</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>Liczba cyfr %1 jest za duża (co najwyżej %2)</translation>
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
        <translation>%1 to jeden z własnych plików programu Calvex, które zmienia tylko Calvex</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>Nazwę pliku zmienia się tylko w obrębie jego katalogu: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>Niepoprawna nazwa pliku: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>Nie można zmienić nazwy %1 na „%2”</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>Plik jest dowiązaniem symbolicznym, a Calvex nigdy nie podąża za dowiązaniem zamiast własnych plików: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>Plik nie jest zwykłym plikiem, a Calvex czyta i zapisuje tylko zwykłe pliki: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>Anulowano odczyt: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>pierwszy numer %1 dla elementu %2</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>liczba cyfr %1</translation>
    </message>
</context>
<context>
    <name>calvex::ProgressWindow</name>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 z %3
%4</translation>
    </message>
    <message>
        <source>Calvex - Progress</source>
        <translation>Calvex - Postęp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>Dodaj pliki</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>Pole nie jest poprawnym tekstem UTF-8 (od bajtu %1)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>Pole ma więcej niż %1 B (od bajtu %2)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>Pole w cudzysłowie nie jest zamknięte (od bajtu %1)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>To nie jest liczba: „%1”</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>Wcześniejszy element tej zmiany nazw zmienia nazwę tego samego pliku: %1</translation>
    </message>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>Nazwę zachowuje plik tej zmiany nazw, którego nazwa się nie zmienia: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>Wcześniejszy element tej zmiany nazw dostaje tę samą nazwę: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Nazwa pliku ma co najwyżej %1 B</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>Plik o tej nazwie już istnieje (bez rozróżniania wielkości liter): %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>Tę nazwę nosi już plik, którego nazwa w tej zmianie się nie zmienia: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>Wcześniejszy element tej zmiany nazw dostaje tę samą nazwę (bez rozróżniania wielkości liter): %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>Błędy, o które nie pytano po „Nie dla wszystkich”: %1. Ich elementy są na liście oznaczone [Error ].</translation>
    </message>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (nazwa żadnego pliku w tym katalogu nie zostanie zmieniona)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>Katalog %1 nie jest już katalogiem, z którego dodano pliki (od tego czasu został przeniesiony, zastąpiony lub zamieniony w dowiązanie): nazwa żadnego pliku w nim nie zostanie zmieniona</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (wiersz dla %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (podczas zapisu dziennika %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (podczas zapisu dziennika %1, wiersz dla %2)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 nie jest plikiem, którego nazwę zmieniła cofana zmiana nazw (%2): zostaje nietknięty</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (nazwa %1 nie zostanie zmieniona)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>Brak wolnej nazwy tymczasowej dla %1</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (plik zachowuje nazwę „%1”)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (plik „%1” nazywa się teraz „%2”)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>Plik „%1” nie mógł odzyskać swojej nazwy: nazywa się teraz „%2” w %3</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>Dwukrotne kliknięcie przełącza poziomo/pionowo</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>&amp;Ustaw na 50%</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>&amp;Przełącz poziomo/pionowo</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>Odczyt plików</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Sprawdzanie plików</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Zmiana nazw</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>Odczyt pliku dziennika</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>Odczyt dziennika</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>Szukanie plików</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Dodawanie plików</translation>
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
        <translation>Użycie: calvex [OPCJA] [PLIK]...
        calvex [PLIK]... -- [PLIK]...
Zmienia nazwy wielu plików naraz, z podglądem i cofaniem.

Każdy PLIK trafia na listę roboczą; ścieżki względne są czytane w bieżącym
katalogu, a adres URL file: wskazuje plik lokalny. Argument, który zaczyna
się od „-” i nie jest opcją, jest plikiem, jeśli istnieje plik o tej nazwie.
Po „--” każdy argument jest plikiem, branym dosłownie.

  -h, --help     pokazuje tę pomoc i kończy działanie
      --version  pokazuje wersję i kończy działanie
  -style STYL    rysuje okno w stylu Qt, np. Fusion

Kod wyjścia: 0, gdy okno zostanie zamknięte lub pokazano pomoc albo wersję,
1, gdy nie można otworzyć ekranu graficznego, 2 dla nieznanej opcji.
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex: nieznana opcja „%1” (plik, którego nazwa zaczyna się od „-”, podaje się po „--”: calvex -- %1)</translation>
    </message>
</context>
</TS>
