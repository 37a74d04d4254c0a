<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Hernoemen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>Ve&amp;rvangen</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>Hernu&amp;mmeren</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>Her&amp;stellen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>Vervangen &amp;door</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>&amp;Gemeenschappelijk deel</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>Eerste &amp;nummer</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>&amp;Aantal cijfers</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>&amp;Logboek om te herstellen</translation>
    </message>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - Sleep bestanden naar de werklijst - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>Naam / Nummer</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>Zonder oude naam</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Aangemaakt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Geopend</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Bestanden toevoegen…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Over Calvex</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>Laatste hernoeming ongedaan maken</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>Logboek om te herstellen</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Werklijst</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>Voorbeeldlijst</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (bij het toevoegen aan de geschiedenis van zoek- en vervangteksten, %2)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex voegt niets toe aan dit bestand. Verplaats of verwijder %1 voor een nieuwe geschiedenis; Calvex begint een nieuwe met de volgende teksten die het onthoudt.</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>Nummer / Naam</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>Met oude naam</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>1 naam kan niet worden gegeven: selecteer de rode regel om te zien waarom</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>%n naam kan niet worden gegeven: selecteer een rode regel om te zien waarom</numerusform>
            <numerusform>%n namen kunnen niet worden gegeven: selecteer een rode regel om te zien waarom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>Werklijst (%n item)</numerusform>
            <numerusform>Werklijst (%n items)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>Voorbeeldlijst (%n item)</numerusform>
            <numerusform>Voorbeeldlijst (%n items)</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>Hernoemen van de bestanden bevestigen?</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>De hernoeming van dit logboek stopte na %1 van zijn %2 item (ze werd geannuleerd, of haar logboek kon niet tot het einde worden geschreven); de items die het bevat kunnen worden hersteld.</numerusform>
            <numerusform>De hernoeming van dit logboek stopte na %1 van zijn %2 items (ze werd geannuleerd, of haar logboek kon niet tot het einde worden geschreven); de items die het bevat kunnen worden hersteld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>Regel 1 van dit logboek kondigt %1 item aan, en de %2 regels die volgen zijn niet gelezen; alleen wat hij aankondigt kan worden hersteld: %3</numerusform>
            <numerusform>Regel 1 van dit logboek kondigt %1 items aan, en de %2 regels die erop volgen zijn niet gelezen; alleen de aangekondigde items kunnen worden hersteld: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>%n van de %1 items van dit logboek, vanaf item %2, kan niet worden gecontroleerd aan de bestanden die de hernoeming hernoemde: %3.</numerusform>
            <numerusform>%n van de %1 items van dit logboek, vanaf item %2, kunnen niet worden gecontroleerd aan de bestanden die de hernoeming hernoemde: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>Alleen op hun naam hersteld, zouden ze andere bestanden kunnen hernoemen die nu die namen dragen.</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>Deze items laten zoals ze zijn? (Nee herstelt ze alleen op hun naam.)</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [Dubbelklik kopieert de tekst van de actieve bestandsnaam]</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>Deze items zijn weggelaten, omdat het geen bestaande lokale bestanden of mappen zijn:</translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>Deze items zijn weggelaten, omdat hun paden langer zijn dan de %1 bytes die het systeem aanneemt:</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>Deze items zijn weggelaten, omdat hun namen geen geldige UTF-8-tekst zijn en niet veilig hernoemd konden worden:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>Deze items zijn weggelaten, omdat ze geen bestand of map aanduiden dat hernoemd kan worden:</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>Deze items zijn weggelaten, omdat het eigen bestanden van Calvex zijn (de geschiedenis van teksten, de logboeken en hun begeleidende bestanden), die alleen Calvex wijzigt:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>Deze items kwamen meer dan eens voor en worden één keer genomen:</translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>Het voorbeeld annuleren?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>Het hernoemen annuleren?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>het Wayland-platform van Qt is niet geïnstalleerd (installeer het pakket qt6-wayland)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex: kan geen grafisch scherm openen: %1</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>DISPLAY noch WAYLAND_DISPLAY is ingesteld (start Calvex in een bureaubladsessie)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>de grootte of wijzigingstijd verschilt van het bestand dat de hernoeming hernoemde</translation>
    </message>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>het staat op een ander bestandssysteem dan het bestand dat de hernoeming hernoemde</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>het is een ander bestand: het inodenummer verschilt</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>het is een ander bestand met hetzelfde inodenummer: het is op een ander moment aangemaakt</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>het is een ander bestand met hetzelfde inodenummer: de grootte verschilt</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>het is een ander bestand dat de hernoeming hernoemde</translation>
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
        <translation>&lt;h3&gt;Calvex: veel bestanden tegelijk hernoemen&lt;/h3&gt;&lt;p&gt;Sleep bestanden naar de werklijst (of druk op Ctrl+O), kies een modus en klik op ‘Voorbeeld’: de voorbeeldlijst toont elke nieuwe naam voordat er iets verandert. ‘Hernoemen’ vraagt nog één keer om bevestiging en hernoemt dan.&lt;/p&gt;&lt;h4&gt;Modi&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Vervangen&lt;/b&gt; zoekt de tekst van ‘Zoeken’ in elke naam, zonder op hoofdletters te letten, en vervangt het eerste voorkomen door de tekst van ‘Vervangen door’.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hernummeren&lt;/b&gt; geeft elk bestand een nieuwe naam: het gemeenschappelijke deel en een volgnummer dat begint bij het eerste nummer, met ten minste het opgegeven aantal cijfers. De bestanden worden genummerd in de gekozen volgorde (op datum van aanmaken, wijzigen of openen, op naam of op grootte); ‘Oplopend’ en ‘Aflopend’ keren de volgorde om. ‘Naam / Nummer’ zet het nummer achter het gemeenschappelijke deel, ‘Nummer / Naam’ ervoor; ‘Zonder oude naam’ laat de oude naam uit de nieuwe weg, ‘Met oude naam’ voegt hem aan de nieuwe toe.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Herstellen&lt;/b&gt; leest een logboek: het voorbeeld toont de namen die de bestanden vóór die hernoeming hadden, en ‘Hernoemen’ zet ze terug.&lt;/p&gt;&lt;h4&gt;Ongedaan maken&lt;/h4&gt;&lt;p&gt;Elke hernoeming schrijft een logboek. Om de laatste hernoeming ongedaan te maken, drukt u op Ctrl+Z, controleert u het voorbeeld en klikt u op ‘Hernoemen’. Een oudere hernoeming maakt u ongedaan door haar logboek te kiezen in de modus ‘Herstellen’. Een hernoeming vervangt nooit een bestaand bestand.&lt;/p&gt;&lt;h4&gt;Logboeken&lt;/h4&gt;&lt;p&gt;De logboeken (‘Log &lt;i&gt;datum&lt;/i&gt; - &lt;i&gt;tijd&lt;/i&gt;.txt’) staan in %1. Ze blijven daar als Calvex wordt verwijderd.&lt;/p&gt;&lt;h4&gt;Toetsen&lt;/h4&gt;&lt;p&gt;%2; Enter in een tekstvak toont het voorbeeld; Tab loopt door het venster, en de pijltjestoetsen kiezen binnen de modi en de sortering; Ctrl+O voegt bestanden toe; Ctrl+Z biedt aan de laatste hernoeming ongedaan te maken (in een tekstvak maakt het eerst het getypte ongedaan); F1 toont deze gids.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;Een programma om veel bestanden tegelijk te hernoemen, met voorbeeld en ongedaan maken.&lt;/p&gt;&lt;p&gt;Calvex is vrije software: u mag het verder verspreiden en/of wijzigen onder de voorwaarden van de GNU General Public License zoals gepubliceerd door de Free Software Foundation, versie 3 van de licentie of (naar uw keuze) een latere versie. Het wordt geleverd zonder enige garantie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - Hulp</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Over Calvex</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>Het bestand is groter (%1 bytes) dan een geschiedenis van zoek- en vervangteksten wordt (%2 bytes), en wordt niet gelezen: %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>Een tekst bevat een NUL-teken</translation>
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
        <translation>ernaast ligt geen vastlegging van de identiteit van zijn bestanden (%1): het logboek is geschreven door een eerdere versie van Calvex, of de vastlegging is verwijderd</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>de vastlegging van de identiteit van zijn bestanden, %1, is niet door Calvex geschreven</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>de vastlegging van de identiteit van zijn bestanden, %1, kan niet worden gelezen (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>de vastlegging van de identiteit van zijn bestanden, %1, beschrijft ze niet (ze is ingekort of gewijzigd)</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>Regel 1 van het logboek bevat geen aantal items (%1): %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>Regel 1 van het logboek bevat geen geldig aantal items (%1): %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>Het bestand is groter (%1 bytes) dan elk logboek van %2 items dat Calvex schrijft, en wordt niet gelezen: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>Geen bestandsnummer: ‘%1’</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Een bestandsnaam telt hoogstens %1 bytes</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>Een pad telt hoogstens %1 bytes</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>Het lezen van het logboek is geannuleerd: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1: het logboek eindigt na %2 van zijn %3 item, dus alleen deze kunnen worden hersteld: %4</numerusform>
            <numerusform>%1: het logboek eindigt na %2 van zijn %3 items, dus alleen deze kunnen worden hersteld: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>Regel %1 van het logboek is onbruikbaar (%2), dus alleen het item ervoor (%n) kan worden hersteld: %3</numerusform>
            <numerusform>Regel %1 van het logboek is onbruikbaar (%2), dus alleen de %n items ervoor kunnen worden hersteld: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>Het logboek is niet geopend</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>WERKLIJST</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>VOORBEELDLIJST</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>INSTELLINGEN</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>OPTIES VOOR NUMMERING</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>VOLGORDE VAN NUMMERING</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>ACTIES</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>… en nog %n</numerusform>
            <numerusform>… en nog %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Een bestandsnaam kan niet leeg zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>‘%1’ is geen bestandsnaam</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>Een bestandsnaam kan geen ‘/’ bevatten: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>Een bestandsnaam kan geen NUL-teken bevatten</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>Een map moet een absoluut pad zijn dat op ‘/’ eindigt: ‘%1’</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>Een map kan geen NUL-teken bevatten</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>Een map moet een pad in normaalvorm zijn, zonder lege delen, ‘.’ of ‘..’: ‘%1’</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>Een mappad telt hoogstens %1 bytes</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>Het aantal cijfers %1 is te groot (hoogstens %2)</translation>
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
        <translation>%1 is een van de eigen bestanden van Calvex, die alleen Calvex wijzigt</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>Een bestand wordt alleen binnen zijn eigen map hernoemd: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>Geen geldige bestandsnaam: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>%1 kan niet worden hernoemd naar ‘%2’</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>Het bestand is een symbolische koppeling, en Calvex volgt nooit een koppeling in plaats van zijn eigen bestanden: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>Het bestand is geen gewoon bestand, en Calvex leest en schrijft alleen gewone bestanden: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>Het lezen is geannuleerd: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>eerste nummer %1 voor item %2</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>aantal cijfers %1</translation>
    </message>
</context>
<context>
    <name>calvex::ProgressWindow</name>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 van %3
%4</translation>
    </message>
    <message>
        <source>Calvex - Progress</source>
        <translation>Calvex - Voortgang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>Een veld is geen geldige UTF-8-tekst (vanaf byte %1)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>Gelezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>Een veld telt meer dan %1 bytes (vanaf byte %2)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>Een veld tussen aanhalingstekens is niet gesloten (vanaf byte %1)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>Geen getal: ‘%1’</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>Een eerder item van deze hernoeming hernoemt hetzelfde bestand: %1</translation>
    </message>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>De naam wordt gehouden door een bestand van deze hernoeming dat niet wordt hernoemd: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>Een eerder item van deze hernoeming krijgt dezelfde naam: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Een bestandsnaam telt hoogstens %1 bytes</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>Een bestand draagt deze naam al, hoofdletters niet meegerekend: %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>Een bestand dat bij deze hernoeming niet wordt hernoemd, draagt deze naam al: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>Een eerder item van deze hernoeming krijgt dezelfde naam, hoofdletters niet meegerekend: %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>Fouten waarnaar niet meer is gevraagd na ‘Nee op alles’: %1. Hun items zijn in de lijst gemarkeerd met [Error ].</translation>
    </message>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (geen bestand in deze map wordt hernoemd)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>De map %1 is niet meer de map waaruit de bestanden zijn toegevoegd (ze is sindsdien verplaatst, vervangen of een koppeling geworden): geen bestand erin wordt hernoemd</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (de regel van %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (bij het schrijven van logboek %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (bij het schrijven van logboek %1, de regel van %2)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 is niet het bestand dat de hernoeming die ongedaan wordt gemaakt hernoemde (%2): het blijft zoals het is</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (%1 wordt niet hernoemd)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>Geen vrije tijdelijke naam voor %1</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (het bestand houdt de naam ‘%1’)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (het bestand ‘%1’ heet nu ‘%2’)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>Het bestand ‘%1’ kon zijn naam niet terugkrijgen: het heet nu ‘%2’ in %3</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>Dubbelklik wisselt tussen horizontaal en verticaal</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>&amp;Op 50% zetten</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>&amp;Horizontaal/verticaal wisselen</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>Bestanden lezen</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Bestanden controleren</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>Logboekbestand lezen</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>Logboek lezen</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Bestanden toevoegen</translation>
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
        <translation>Gebruik: calvex [OPTIE] [BESTAND]...
         calvex [BESTAND]... -- [BESTAND]...
Hernoemt veel bestanden tegelijk, met een voorbeeld en ongedaan maken.

Elk BESTAND komt op de werklijst; relatieve paden gelden in de huidige map,
en een file:-URL duidt een lokaal bestand aan. Een argument dat met ‘-’
begint en geen optie is, is een bestand als er een bestand met die naam
bestaat. Na ‘--’ is elk argument een bestand, genomen zoals het is.

  -h, --help     deze hulp tonen en afsluiten
      --version  de versie tonen en afsluiten
  -style STIJL   het venster in een Qt-stijl tekenen, zoals Fusion

Afsluitstatus: 0 als het venster wordt gesloten of de hulp of versie wordt
getoond, 1 als er geen grafisch scherm kan worden geopend, 2 bij een
onbekende optie.
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex: onbekende optie ‘%1’ (een bestand waarvan de naam met ‘-’ begint, komt na ‘--’: calvex -- %1)</translation>
    </message>
</context>
</TS>
