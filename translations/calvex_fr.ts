<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - Glissez des fichiers dans la liste de travail - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>Nom / Numéro</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>Sans l’ancien nom</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>Ces éléments ont été ignorés, car ce ne sont pas des fichiers ou dossiers locaux existants&#xa0;:</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>À propos de Calvex</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>Annuler le dernier renommage</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>Journal à restaurer</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Liste de travail</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>Liste d&apos;aperçu</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>Numéro / Nom</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>Avec l’ancien nom</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>1 nom ne pourra pas être attribué&#xa0;: sélectionnez la ligne rouge pour savoir pourquoi</translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>Confirmer le renommage des fichiers&#xa0;?</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [Double-cliquez pour copier le nom de fichier actif]</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>Ces éléments ont été ignorés, car leurs noms ne sont pas du texte UTF-8 valide et ne pourraient pas être renommés sans risque&#xa0;:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>Ces éléments ont été ignorés, car ils ne désignent aucun fichier ni dossier pouvant être renommé&#xa0;:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>Ces éléments figuraient plusieurs fois et ne sont pris en compte qu’une fois&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>Le renommage de ce journal s’est arrêté après %1 de ses %2 élément (il a été annulé, ou son journal n’a pas pu être écrit jusqu’au bout)&#xa0;; les éléments qu’il contient peuvent être rétablis.</numerusform>
            <numerusform>Le renommage de ce journal s’est arrêté après %1 de ses %2 éléments (il a été annulé, ou son journal n’a pas pu être écrit jusqu’au bout)&#xa0;; les éléments qu’il contient peuvent être rétablis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>Rétablis d’après leurs seuls noms, ils pourraient renommer d’autres fichiers qui portent ces noms à présent.</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>Laisser ces éléments tels quels&#xa0;? (Non les rétablit d’après leurs seuls noms.)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex n&apos;ajoute rien à ce fichier. Pour un historique neuf, déplacez ou supprimez %1 ; Calvex en commence un nouveau avec les prochains textes qu&apos;il retient.</translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>La ligne 1 de ce journal annonce %1 élément, et les %2 lignes qui suivent n’ont pas été lues&#xa0;; seul ce qu’elle annonce peut être rétabli&#xa0;: %3</numerusform>
            <numerusform>La ligne 1 de ce journal annonce %1 éléments, et les %2 lignes qui les suivent n’ont pas été lues&#xa0;; seuls les éléments annoncés peuvent être rétablis&#xa0;: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>Ces éléments ont été omis, car leurs chemins dépassent les %1 octets que le système accepte :</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>Ces éléments ont été omis, car ce sont les fichiers propres de Calvex (son historique de textes, ses journaux et leurs compagnons), que seul Calvex modifie :</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (en ajoutant à l&apos;historique des textes à rechercher et à remplacer, %2)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>Re&amp;numéroter</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>Re&amp;staurer</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>Remplacer &amp;par</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>Partie comm&amp;une</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>Pre&amp;mier numéro</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>Nom&amp;bre de chiffres</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>&amp;Journal à restaurer</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>%n nom ne pourra pas être attribué&#xa0;: sélectionnez une ligne rouge pour savoir pourquoi</numerusform>
            <numerusform>%n noms ne pourront pas être attribués&#xa0;: sélectionnez une ligne rouge pour savoir pourquoi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>Liste de travail (%n élément)</numerusform>
            <numerusform>Liste de travail (%n éléments)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>Liste d’aperçu (%n élément)</numerusform>
            <numerusform>Liste d’aperçu (%n éléments)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>%n des %1 éléments de ce journal, à partir de l’élément %2, ne peut pas être vérifié par rapport aux fichiers que son renommage a renommés&#xa0;: %3.</numerusform>
            <numerusform>%n des %1 éléments de ce journal, à partir de l’élément %2, ne peuvent pas être vérifiés par rapport aux fichiers que son renommage a renommés&#xa0;: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>Voulez-vous annuler l&apos;aperçu&#xa0;?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>Voulez-vous annuler le renommage&#xa0;?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini (lancez Calvex dans une session de bureau)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex&#xa0;: impossible d&apos;ouvrir un affichage graphique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>la plateforme Wayland de Qt n&apos;est pas installée (installer le paquet qt6-wayland)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, et %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>il se trouve sur un autre système de fichiers que le fichier renommé par le renommage</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>c&apos;est un autre fichier&#xa0;: son numéro d&apos;inode diffère</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>c&apos;est un autre fichier qui a reçu le même numéro d&apos;inode&#xa0;: il a été créé à un autre moment</translation>
    </message>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>sa taille ou sa date de modification diffère de celle du fichier renommé par le renommage</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>c&apos;est un autre fichier qui a reçu le même numéro d&apos;inode&#xa0;: sa taille diffère</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>c’est un autre fichier renommé par le renommage</translation>
    </message>
</context>
<context>
    <name>calvex::HelpWindow</name>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;Un outil pour renommer de nombreux fichiers en une fois, avec un aperçu et une annulation.&lt;/p&gt;&lt;p&gt;Calvex est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU telle que publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure. Il est fourni sans aucune garantie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - Aide</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>À propos de Calvex</translation>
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
        <translation>&lt;h3&gt;Calvex&#xa0;: renommer de nombreux fichiers en une fois&lt;/h3&gt;&lt;p&gt;Glissez des fichiers dans la liste de travail (ou appuyez sur Ctrl+O), choisissez un mode et cliquez sur «&#xa0;Aperçu&#xa0;»&#xa0;: la liste d’aperçu montre chaque nouveau nom avant que rien ne change. «&#xa0;Renommer&#xa0;» demande une dernière confirmation, puis renomme.&lt;/p&gt;&lt;h4&gt;Modes&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Remplacer&lt;/b&gt; cherche le texte de «&#xa0;Chercher&#xa0;» dans chaque nom, sans tenir compte de la casse, et remplace sa première occurrence par le texte de «&#xa0;Remplacer par&#xa0;».&lt;/p&gt;&lt;p&gt;&lt;b&gt;Renuméroter&lt;/b&gt; donne à chaque fichier un nouveau nom&#xa0;: la partie commune et un numéro qui commence au premier numéro, avec au moins le nombre de chiffres indiqué. Les fichiers sont numérotés dans l’ordre choisi (par date de création, de modification ou d’accès, par nom ou par taille)&#xa0;; «&#xa0;Croissant&#xa0;» et «&#xa0;Décroissant&#xa0;» inversent l’ordre. «&#xa0;Nom / Numéro&#xa0;» place le numéro après la partie commune, «&#xa0;Numéro / Nom&#xa0;» avant&#xa0;; «&#xa0;Sans l’ancien nom&#xa0;» laisse l’ancien nom hors du nouveau, «&#xa0;Avec l’ancien nom&#xa0;» l’ajoute au nouveau.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Restaurer&lt;/b&gt; lit un journal&#xa0;: l’aperçu montre les noms que les fichiers avaient avant ce renommage, et «&#xa0;Renommer&#xa0;» les rétablit.&lt;/p&gt;&lt;h4&gt;Annuler&lt;/h4&gt;&lt;p&gt;Chaque renommage écrit un journal. Pour annuler le dernier renommage, appuyez sur Ctrl+Z, vérifiez l’aperçu et cliquez sur «&#xa0;Renommer&#xa0;». Un renommage plus ancien s’annule en choisissant son journal en mode «&#xa0;Restaurer&#xa0;». Un renommage ne remplace jamais un fichier existant.&lt;/p&gt;&lt;h4&gt;Journaux&lt;/h4&gt;&lt;p&gt;Les journaux («&#xa0;Log &lt;i&gt;date&lt;/i&gt; - &lt;i&gt;heure&lt;/i&gt;.txt&#xa0;») se trouvent dans %1. Ils y restent quand Calvex est désinstallé.&lt;/p&gt;&lt;h4&gt;Touches&lt;/h4&gt;&lt;p&gt;%2&#xa0;; Entrée dans une zone de texte affiche l’aperçu&#xa0;; Tab parcourt la fenêtre, et les flèches choisissent parmi les modes et les tris&#xa0;; Ctrl+O ajoute des fichiers&#xa0;; Ctrl+Z propose d’annuler le dernier renommage (dans une zone de texte, il annule d’abord la saisie)&#xa0;; F1 affiche ce guide.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure&apos;s description, then the history file&apos;s path</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>Le fichier est plus grand (%1 octets) que ne le devient un historique de textes à rechercher et à remplacer (%2 octets), et n&apos;est pas lu : %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>Un texte contient un caractère NUL</translation>
    </message>
</context>
<context>
    <name>calvex::JournalReader</name>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>La ligne 1 du journal ne contient pas de nombre d&apos;éléments (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>La ligne 1 du journal ne contient pas de nombre d&apos;éléments valide (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>Le fichier est plus grand (%1 octets) que tout journal de %2 éléments écrit par Calvex, et n&apos;est pas lu&#xa0;: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>Pas un numéro de fichier&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Un nom de fichier contient au plus %1 octets</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>Un chemin contient au plus %1 octets</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>La lecture du journal a été annulée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1&#xa0;: le journal s’arrête après %2 de ses %3 élément, seuls ceux-ci peuvent donc être rétablis&#xa0;: %4</numerusform>
            <numerusform>%1&#xa0;: le journal s’arrête après %2 de ses %3 éléments, seuls ceux-ci peuvent donc être rétablis&#xa0;: %4</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no record of its files&apos; identities beside it (%1): the journal was written by an earlier version of Calvex, or the record was removed</source>
        <translation>aucun relevé des identités de ses fichiers ne se trouve à côté de lui (%1)&#xa0;: le journal a été écrit par une version antérieure de Calvex, ou le relevé a été supprimé</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>le relevé des identités de ses fichiers, %1, n’a pas été écrit par Calvex</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>le relevé des identités de ses fichiers, %1, ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>le relevé des identités de ses fichiers, %1, ne les décrit pas (il a été tronqué ou modifié)</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>La ligne %1 du journal est inutilisable (%2), seuls les éléments qui la précèdent (%n) peuvent donc être rétablis&#xa0;: %3</numerusform>
            <numerusform>La ligne %1 du journal est inutilisable (%2), seuls les éléments qui la précèdent (%n) peuvent donc être rétablis&#xa0;: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>Le journal n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>LISTE DE TRAVAIL</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>LISTE D&apos;APERÇU</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>OPTIONS DE NUMÉROTATION</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>ORDRE DE NUMÉROTATION</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>ACTIONS</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Un nom de fichier ne peut pas être vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom de fichier</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>Un nom de fichier ne peut pas contenir «&#xa0;/&#xa0;»&#xa0;: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>Un nom de fichier ne peut pas contenir de caractère NUL</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>Un dossier doit être un chemin absolu se terminant par «&#xa0;/&#xa0;»&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>Un dossier ne peut pas contenir de caractère NUL</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>Un dossier doit être un chemin sous forme normale, sans parties vides, «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;»&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>Un chemin de dossier contient au plus %1 octets</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>Le nombre de chiffres %1 est trop grand (au plus %2)</translation>
    </message>
</context>
<context>
    <name>calvex::Outcome</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure&apos;s description, then the file or folder it concerns</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>calvex::OwnFiles</name>
    <message>
        <source>%1 is one of Calvex&apos;s own files, which only Calvex changes</source>
        <translation>%1 est l&apos;un des fichiers propres de Calvex, que seul Calvex modifie</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>Un fichier n&apos;est renommé qu&apos;à l&apos;intérieur de son propre dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>Nom de fichier non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>%1 ne peut pas être renommé en «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>Le fichier est un lien symbolique, et Calvex ne suit jamais un lien à la place de ses propres fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>Le fichier n&apos;est pas un fichier ordinaire, et Calvex ne lit et n&apos;écrit que des fichiers ordinaires&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>La lecture a été annulée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>premier numéro %1 pour l&apos;élément %2</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>nombre de chiffres %1</translation>
    </message>
</context>
<context>
    <name>calvex::ProgressWindow</name>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 sur %3
%4</translation>
    </message>
    <message>
        <source>Calvex - Progress</source>
        <translation>Calvex - Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>Un champ n&apos;est pas du texte UTF-8 valide (à partir de l&apos;octet %1)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>Un champ contient plus de %1 octets (à partir de l&apos;octet %2)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>Un champ entre guillemets n&apos;est pas fermé (à partir de l&apos;octet %1)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>Pas un nombre&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>Le nom est gardé par un fichier de ce renommage qui n’est pas renommé&#xa0;: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>Un élément précédent de ce renommage reçoit le même nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Un nom de fichier contient au plus %1 octets</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>Un fichier porte déjà ce nom, sans tenir compte de la casse&#xa0;: %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>Un fichier qui n’est pas renommé par ce renommage porte déjà ce nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>Un élément précédent de ce renommage reçoit le même nom, sans tenir compte de la casse&#xa0;: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>Un élément précédent de ce renommage renomme le même fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (aucun fichier de ce dossier n&apos;est renommé)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>Le dossier %1 n&apos;est plus celui d&apos;où les fichiers ont été ajoutés (il a depuis été déplacé, remplacé ou changé en lien)&#xa0;: aucun des fichiers qu&apos;il contient n&apos;est renommé</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (lors de l&apos;écriture du journal %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (lors de l&apos;écriture du journal %1, ligne de %2)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 n’est pas le fichier que le renommage annulé a renommé (%2)&#xa0;: il est laissé tel quel</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (%1 n&apos;est pas renommé)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>Aucun nom temporaire libre pour %1</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (le fichier garde le nom «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (le fichier «&#xa0;%1&#xa0;» s&apos;appelle maintenant «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu reprendre son nom&#xa0;: il s&apos;appelle maintenant «&#xa0;%2&#xa0;» dans %3</translation>
    </message>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>Échecs pour lesquels la question n&apos;a plus été posée après «&#xa0;Non à tout&#xa0;»&#xa0;: %1. Leurs éléments sont marqués [Error ] dans la liste.</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (lors de l&apos;écriture de la ligne de %1)</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>Un double-clic bascule entre horizontal et vertical</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>&amp;Régler à 50&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>&amp;Basculer horizontal/vertical</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>Lecture des fichiers</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Vérification des fichiers</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Renommage</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>Lecture du journal</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>Recherche des fichiers</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Ajout des fichiers</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>Lecture du fichier journal</translation>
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
        <translation>Usage&#xa0;: calvex [OPTION] [FICHIER]...
        calvex [FICHIER]... -- [FICHIER]...
Renomme de nombreux fichiers en une fois, avec un aperçu et une annulation.

Chaque FICHIER est placé dans la liste de travail&#xa0;; les chemins relatifs sont lus
dans le dossier courant, et une URL file: désigne un fichier local. Un argument
qui commence par «&#xa0;-&#xa0;» et n&apos;est pas une option est un fichier si un fichier
de ce nom existe. Après «&#xa0;--&#xa0;», chaque argument est un fichier, pris tel quel.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter
  -style STYLE   dessiner la fenêtre dans un style Qt, par exemple Fusion

Code de sortie&#xa0;: 0 quand la fenêtre est fermée ou que l&apos;aide ou la version est
affichée, 1 quand aucun affichage graphique ne peut être ouvert, 2 pour une
option inconnue.
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex&#xa0;: option inconnue «&#xa0;%1&#xa0;» (un fichier dont le nom commence par «&#xa0;-&#xa0;» se place après «&#xa0;--&#xa0;»&#xa0;: calvex -- %1)</translation>
    </message>
</context>
</TS>
