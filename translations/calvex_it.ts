<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>Rin&amp;umera</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>Ri&amp;pristina</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>Sostituisci c&amp;on</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>Parte co&amp;mune</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>Primo &amp;numero</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>Numero di ci&amp;fre</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>Re&amp;gistro da ripristinare</translation>
    </message>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - Trascina i file nell&apos;elenco di lavoro - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>Nome / Numero</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>Senza nome originale</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creazione</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Aggiungi file…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Informazioni su Calvex</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>Annulla l&apos;ultima rinomina</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>Registro da ripristinare</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Elenco di lavoro</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (aggiungendo alla cronologia dei testi di ricerca e sostituzione, %2)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex non aggiunge nulla a questo file. Per una nuova cronologia, sposta o elimina %1; Calvex ne inizierà una nuova con i prossimi testi che ricorda.</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>Numero / Nome</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>Con nome originale</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>1 nome non potrà essere assegnato: seleziona la riga rossa per vedere perché</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>%n nome non potrà essere assegnato: seleziona una riga rossa per vedere perché</numerusform>
            <numerusform>%n nomi non potranno essere assegnati: seleziona una riga rossa per vedere perché</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>Elenco di lavoro (%n elemento)</numerusform>
            <numerusform>Elenco di lavoro (%n elementi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>Anteprima (%n elemento)</numerusform>
            <numerusform>Anteprima (%n elementi)</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>Confermare la rinomina dei file?</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>La rinomina di questo registro si è fermata dopo %1 del suo %2 elemento (è stata annullata, oppure il suo registro non ha potuto essere scritto fino in fondo); gli elementi che contiene possono essere ripristinati.</numerusform>
            <numerusform>La rinomina di questo registro si è fermata dopo %1 dei suoi %2 elementi (è stata annullata, oppure il suo registro non ha potuto essere scritto fino in fondo); gli elementi che contiene possono essere ripristinati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>La riga 1 di questo registro annuncia %1 elemento, e le %2 righe che seguono non sono state lette; si può ripristinare solo ciò che annuncia: %3</numerusform>
            <numerusform>La riga 1 di questo registro annuncia %1 elementi, e le %2 righe che li seguono non sono state lette; si possono ripristinare solo gli elementi che annuncia: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>%n dei %1 elementi di questo registro, a partire dall&apos;elemento %2, non può essere confrontato con i file rinominati dalla sua rinomina: %3.</numerusform>
            <numerusform>%n dei %1 elementi di questo registro, a partire dall&apos;elemento %2, non possono essere confrontati con i file rinominati dalla sua rinomina: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>Ripristinati solo in base ai nomi, potrebbero rinominare altri file che ora portano quei nomi.</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>Lasciare questi elementi come sono? (No li ripristina solo in base ai nomi.)</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [Doppio clic per copiare il testo del nome file attivo]</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>Questi elementi sono stati esclusi perché non sono file o cartelle locali esistenti:</translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>Questi elementi sono stati esclusi perché i loro percorsi superano i %1 byte accettati dal sistema:</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>Questi elementi sono stati esclusi perché i loro nomi non sono testo UTF-8 valido e non potrebbero essere rinominati in sicurezza:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>Questi elementi sono stati esclusi perché non indicano alcun file o cartella che si possa rinominare:</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>Questi elementi sono stati esclusi perché sono file di Calvex (la cronologia dei testi, i registri e i file che li accompagnano), che solo Calvex modifica:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>Questi elementi comparivano più volte e vengono presi una volta sola:</translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>Annullare l&apos;anteprima?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>Annullare la rinomina?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>la piattaforma Wayland di Qt non è installata (installa il pacchetto qt6-wayland)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex: impossibile aprire uno schermo grafico: %1</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>né DISPLAY né WAYLAND_DISPLAY sono impostate (avvia Calvex in una sessione desktop)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 e %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>la dimensione o la data di modifica differisce da quella del file rinominato dalla rinomina</translation>
    </message>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>si trova su un file system diverso da quello del file rinominato dalla rinomina</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>è un altro file: il suo numero di inode è diverso</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>è un altro file che ha ricevuto lo stesso numero di inode: è stato creato in un altro momento</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>è un altro file che ha ricevuto lo stesso numero di inode: la sua dimensione è diversa</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>è un altro file rinominato dalla rinomina</translation>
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
        <translation>&lt;h3&gt;Calvex: rinominare molti file in una volta&lt;/h3&gt;&lt;p&gt;Trascina i file nell&apos;elenco di lavoro (o premi Ctrl+O), scegli una modalità e premi «Anteprima»: l&apos;anteprima mostra ogni nuovo nome prima che cambi qualcosa. «Rinomina» chiede ancora una conferma, poi rinomina.&lt;/p&gt;&lt;h4&gt;Modalità&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Sostituisci&lt;/b&gt; cerca il testo di «Cerca» in ogni nome, senza distinguere maiuscole e minuscole, e ne sostituisce la prima occorrenza con il testo di «Sostituisci con».&lt;/p&gt;&lt;p&gt;&lt;b&gt;Rinumera&lt;/b&gt; dà a ogni file un nuovo nome: la parte comune e un numero progressivo che parte dal primo numero, con almeno il numero di cifre indicato. I file sono numerati nell&apos;ordine scelto (per data di creazione, di modifica o di accesso, per nome o per dimensione); «Crescente» e «Decrescente» invertono l&apos;ordine. «Nome / Numero» mette il numero dopo la parte comune, «Numero / Nome» prima; «Senza nome originale» lascia il vecchio nome fuori dal nuovo, «Con nome originale» lo aggiunge al nuovo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ripristina&lt;/b&gt; legge un registro: l&apos;anteprima mostra i nomi che i file avevano prima di quella rinomina, e «Rinomina» li rimette.&lt;/p&gt;&lt;h4&gt;Annullare&lt;/h4&gt;&lt;p&gt;Ogni rinomina scrive un registro. Per annullare l&apos;ultima rinomina, premi Ctrl+Z, controlla l&apos;anteprima e premi «Rinomina». Una rinomina precedente si annulla scegliendo il suo registro nella modalità «Ripristina». Una rinomina non sostituisce mai un file esistente.&lt;/p&gt;&lt;h4&gt;Registri&lt;/h4&gt;&lt;p&gt;I registri («Log &lt;i&gt;data&lt;/i&gt; - &lt;i&gt;ora&lt;/i&gt;.txt») si trovano in %1. Restano lì quando Calvex viene rimosso.&lt;/p&gt;&lt;h4&gt;Tasti&lt;/h4&gt;&lt;p&gt;%2; Invio in una casella di testo mostra l&apos;anteprima; Tab percorre la finestra, e i tasti freccia scelgono all&apos;interno delle modalità e dell&apos;ordinamento; Ctrl+O aggiunge file; Ctrl+Z propone di annullare l&apos;ultima rinomina (in una casella di testo annulla prima ciò che è stato digitato); F1 mostra questa guida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;Un programma per rinominare molti file in una volta, con anteprima e annullamento.&lt;/p&gt;&lt;p&gt;Calvex è software libero: puoi ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, nella versione 3 della Licenza o (a tua scelta) in una qualsiasi versione successiva. Non è fornito con alcuna garanzia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - Aiuto</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Informazioni su Calvex</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>Il file è più grande (%1 byte) di quanto diventi una cronologia di testi di ricerca e sostituzione (%2 byte), e non viene letto: %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>Un testo contiene un carattere NUL</translation>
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
        <translation>accanto al registro non c&apos;è alcuna traccia delle identità dei suoi file (%1): il registro è stato scritto da una versione precedente di Calvex, oppure la traccia è stata rimossa</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>la traccia delle identità dei suoi file, %1, non è stata scritta da Calvex</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>la traccia delle identità dei suoi file, %1, non può essere letta (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>la traccia delle identità dei suoi file, %1, non li descrive (è stata troncata o modificata)</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>La riga 1 del registro non contiene il numero di elementi (%1): %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>La riga 1 del registro non contiene un numero di elementi valido (%1): %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>Il file è più grande (%1 byte) di qualsiasi registro di %2 elementi scritto da Calvex, e non viene letto: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>Non è un numero di file: «%1»</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Un nome di file occupa al massimo %1 byte</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>Un percorso occupa al massimo %1 byte</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>La lettura del registro è stata annullata: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1: il registro finisce dopo %2 del suo %3 elemento, quindi si possono ripristinare solo questi: %4</numerusform>
            <numerusform>%1: il registro finisce dopo %2 dei suoi %3 elementi, quindi si possono ripristinare solo questi: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>La riga %1 del registro non è utilizzabile (%2), quindi si possono ripristinare solo gli elementi precedenti (%n): %3</numerusform>
            <numerusform>La riga %1 del registro non è utilizzabile (%2), quindi si possono ripristinare solo i %n elementi precedenti: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>Il registro non è aperto</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>ELENCO DI LAVORO</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>ANTEPRIMA</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>IMPOSTAZIONI</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODALITÀ</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>OPZIONI DI NUMERAZIONE</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>ORDINE DI NUMERAZIONE</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>AZIONI</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>… e %n altro</numerusform>
            <numerusform>… e altri %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Un nome di file non può essere vuoto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>«%1» non è un nome di file</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>Un nome di file non può contenere «/»: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>Un nome di file non può contenere un carattere NUL</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>Una cartella deve essere un percorso assoluto che termina con «/»: «%1»</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>Una cartella non può contenere un carattere NUL</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>Una cartella deve essere un percorso in forma normale, senza parti vuote, «.» o «..»: «%1»</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>Il percorso di una cartella occupa al massimo %1 byte</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>Il numero di cifre %1 è troppo grande (al massimo %2)</translation>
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
        <translation>%1 è uno dei file di Calvex, che solo Calvex modifica</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>Un file viene rinominato solo all&apos;interno della sua cartella: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>Nome di file non valido: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>%1 non può essere rinominato in «%2»</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>Il file è un collegamento simbolico, e Calvex non segue mai un collegamento al posto dei propri file: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>Il file non è un file regolare, e Calvex legge e scrive solo file regolari: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>La lettura è stata annullata: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>primo numero %1 per l&apos;elemento %2</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>numero di cifre %1</translation>
    </message>
</context>
<context>
    <name>calvex::ProgressWindow</name>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 di %3
%4</translation>
    </message>
    <message>
        <source>Calvex - Progress</source>
        <translation>Calvex - Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>Un campo non è testo UTF-8 valido (dal byte %1)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>Un campo occupa più di %1 byte (dal byte %2)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>Un campo tra virgolette non è chiuso (dal byte %1)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>Non è un numero: «%1»</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>Un elemento precedente di questa rinomina rinomina lo stesso file: %1</translation>
    </message>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>Il nome è tenuto da un file di questa rinomina che non viene rinominato: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>Un elemento precedente di questa rinomina riceve lo stesso nome: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Un nome di file occupa al massimo %1 byte</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>Un file porta già questo nome, senza distinguere maiuscole e minuscole: %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>Un file che non viene rinominato in questa rinomina porta già questo nome: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>Un elemento precedente di questa rinomina riceve lo stesso nome, senza distinguere maiuscole e minuscole: %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>Errori per cui non è più stato chiesto dopo «No a tutti»: %1. I loro elementi sono contrassegnati con [Error ] nell&apos;elenco.</translation>
    </message>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (nessun file di questa cartella viene rinominato)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>La cartella %1 non è più quella da cui sono stati aggiunti i file (da allora è stata spostata, sostituita o trasformata in un collegamento): nessun file al suo interno viene rinominato</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (la riga di %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (scrivendo il registro %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (scrivendo il registro %1, la riga di %2)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 non è il file rinominato dalla rinomina che si sta annullando (%2): viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (%1 non viene rinominato)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>Nessun nome temporaneo libero per %1</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (il file mantiene il nome «%1»)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (il file «%1» ora è «%2»)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>Il file «%1» non ha potuto riavere il suo nome: ora è «%2» in %3</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>Il doppio clic alterna tra orizzontale e verticale</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>&amp;Imposta al 50%</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>&amp;Alterna orizzontale/verticale</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>Lettura dei file</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Controllo dei file</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>Lettura del file di registro</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>Lettura del registro</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>Ricerca dei file</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Aggiunta dei file</translation>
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
        <translation>Uso: calvex [OPZIONE] [FILE]...
     calvex [FILE]... -- [FILE]...
Rinomina molti file in una volta, con anteprima e annullamento.

Ogni FILE viene messo nell&apos;elenco di lavoro; i percorsi relativi sono letti
nella cartella corrente, e un URL file: indica un file locale. Un argomento
che inizia con «-» e non è un&apos;opzione è un file, se esiste un file con quel
nome. Dopo «--» ogni argomento è un file, preso così com&apos;è.

  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce
  -style STILE   disegna la finestra in uno stile Qt, ad esempio Fusion

Stato d&apos;uscita: 0 quando la finestra viene chiusa o vengono mostrati l&apos;aiuto o
la versione, 1 quando non si può aprire alcuno schermo grafico, 2 per
un&apos;opzione sconosciuta.
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex: opzione sconosciuta «%1» (un file il cui nome inizia con «-» va dopo «--»: calvex -- %1)</translation>
    </message>
</context>
</TS>
