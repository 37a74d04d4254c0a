<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>R&amp;eemplazar</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>Re&amp;numerar</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>Re&amp;staurar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>Reemplazar &amp;por</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>Parte &amp;común</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>Pri&amp;mer número</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>Número de &amp;dígitos</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>Re&amp;gistro a restaurar</translation>
    </message>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - Arrastre archivos a la lista de trabajo - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>Nombre / Número</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>Sin el nombre original</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Añadir archivos…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Acerca de Calvex</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>Deshacer el último renombrado</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>Registro a restaurar</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Lista de trabajo</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (al añadir al historial de textos de búsqueda y reemplazo, %2)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex no añade nada a este archivo. Para un historial nuevo, mueva o elimine %1; Calvex empezará uno nuevo con los próximos textos que recuerde.</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>Número / Nombre</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>Con el nombre original</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>No se podrá asignar 1 nombre: seleccione la línea roja para ver por qué</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>No se podrá asignar %n nombre: seleccione una línea roja para ver por qué</numerusform>
            <numerusform>No se podrán asignar %n nombres: seleccione una línea roja para ver por qué</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>Lista de trabajo (%n elemento)</numerusform>
            <numerusform>Lista de trabajo (%n elementos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>Vista previa (%n elemento)</numerusform>
            <numerusform>Vista previa (%n elementos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>¿Confirmar el renombrado de los archivos?</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>El renombrado de este registro se detuvo tras %1 de su %2 elemento (se canceló, o su registro no pudo escribirse hasta el final); los elementos que contiene se pueden restaurar.</numerusform>
            <numerusform>El renombrado de este registro se detuvo tras %1 de sus %2 elementos (se canceló, o su registro no pudo escribirse hasta el final); los elementos que contiene se pueden restaurar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>La línea 1 de este registro anuncia %1 elemento, y las %2 líneas que siguen no se leyeron; solo se puede restaurar lo que anuncia: %3</numerusform>
            <numerusform>La línea 1 de este registro anuncia %1 elementos, y las %2 líneas que los siguen no se leyeron; solo se pueden restaurar los elementos que anuncia: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>%n de los %1 elementos de este registro, a partir del elemento %2, no se puede comprobar con los archivos que renombró su renombrado: %3.</numerusform>
            <numerusform>%n de los %1 elementos de este registro, a partir del elemento %2, no se pueden comprobar con los archivos que renombró su renombrado: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>Restaurados solo por sus nombres, podrían renombrar otros archivos que ahora llevan esos nombres.</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>¿Dejar estos elementos como están? (No los restaura solo por sus nombres.)</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [Doble clic para copiar el texto del nombre de archivo activo]</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>Estos elementos se omitieron porque no son archivos ni carpetas locales existentes:</translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>Estos elementos se omitieron porque sus rutas superan los %1 bytes que admite el sistema:</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>Estos elementos se omitieron porque sus nombres no son texto UTF-8 válido y no podrían renombrarse con seguridad:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>Estos elementos se omitieron porque no designan ningún archivo ni carpeta que se pueda renombrar:</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>Estos elementos se omitieron porque son archivos propios de Calvex (su historial de textos, sus registros y los archivos que los acompañan), que solo Calvex modifica:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>Estos elementos aparecían más de una vez y se toman una sola vez:</translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>¿Desea cancelar la vista previa?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>¿Desea cancelar el renombrado?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>la plataforma Wayland de Qt no está instalada (instale el paquete qt6-wayland)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex: no se puede abrir una pantalla gráfica: %1</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>no está definida ni DISPLAY ni WAYLAND_DISPLAY (inicie Calvex en una sesión de escritorio)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>su tamaño o su fecha de modificación difiere del archivo que renombró el renombrado</translation>
    </message>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>está en otro sistema de archivos que el archivo que renombró el renombrado</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>es otro archivo: su número de inodo es distinto</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>es otro archivo que recibió el mismo número de inodo: se creó en otro momento</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>es otro archivo que recibió el mismo número de inodo: su tamaño es distinto</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>es otro archivo que renombró el renombrado</translation>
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
        <translation>&lt;h3&gt;Calvex: renombrar muchos archivos a la vez&lt;/h3&gt;&lt;p&gt;Arrastre archivos a la lista de trabajo (o pulse Ctrl+O), elija un modo y pulse «Vista previa»: la vista previa muestra cada nombre nuevo antes de que cambie nada. «Renombrar» pide confirmación una vez más y luego renombra.&lt;/p&gt;&lt;h4&gt;Modos&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Reemplazar&lt;/b&gt; busca el texto de «Buscar» en cada nombre, sin distinguir mayúsculas y minúsculas, y reemplaza su primera aparición por el texto de «Reemplazar por».&lt;/p&gt;&lt;p&gt;&lt;b&gt;Renumerar&lt;/b&gt; da a cada archivo un nombre nuevo: la parte común y un número correlativo que empieza en el primer número, con al menos el número de dígitos indicado. Los archivos se numeran en el orden elegido (por fecha de creación, de modificación o de acceso, por nombre o por tamaño); «Ascendente» y «Descendente» invierten el orden. «Nombre / Número» pone el número después de la parte común, «Número / Nombre» antes; «Sin el nombre original» deja el nombre antiguo fuera del nuevo, «Con el nombre original» lo añade al nuevo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Restaurar&lt;/b&gt; lee un registro: la vista previa muestra los nombres que tenían los archivos antes de ese renombrado, y «Renombrar» los devuelve.&lt;/p&gt;&lt;h4&gt;Deshacer&lt;/h4&gt;&lt;p&gt;Cada renombrado escribe un registro. Para deshacer el último renombrado, pulse Ctrl+Z, revise la vista previa y pulse «Renombrar». Un renombrado anterior se deshace eligiendo su registro en el modo «Restaurar». Un renombrado nunca reemplaza un archivo existente.&lt;/p&gt;&lt;h4&gt;Registros&lt;/h4&gt;&lt;p&gt;Los registros («Log &lt;i&gt;fecha&lt;/i&gt; - &lt;i&gt;hora&lt;/i&gt;.txt») están en %1. Permanecen allí cuando se desinstala Calvex.&lt;/p&gt;&lt;h4&gt;Teclas&lt;/h4&gt;&lt;p&gt;%2; Intro en un campo de texto muestra la vista previa; Tab recorre la ventana, y las flechas eligen dentro de los modos y la ordenación; Ctrl+O añade archivos; Ctrl+Z ofrece deshacer el último renombrado (en un campo de texto deshace primero lo escrito); F1 muestra esta guía.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;Un programa para renombrar muchos archivos a la vez, con vista previa y deshacer.&lt;/p&gt;&lt;p&gt;Calvex es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU publicada por la Free Software Foundation, ya sea la versión 3 de la Licencia o (a su elección) cualquier versión posterior. Se ofrece sin ninguna garantía.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - Ayuda</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Acerca de Calvex</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>El archivo es mayor (%1 bytes) de lo que llega a ocupar un historial de textos de búsqueda y reemplazo (%2 bytes), y no se lee: %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>Un texto contiene un carácter NUL</translation>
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
        <translation>no hay junto a él ningún registro de las identidades de sus archivos (%1): el registro lo escribió una versión anterior de Calvex, o se eliminó esa información</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>la información de las identidades de sus archivos, %1, no la escribió Calvex</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>la información de las identidades de sus archivos, %1, no se puede leer (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>la información de las identidades de sus archivos, %1, no los describe (se recortó o se modificó)</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>La línea 1 del registro no contiene el número de elementos (%1): %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>La línea 1 del registro no contiene un número de elementos válido (%1): %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>El archivo es mayor (%1 bytes) que cualquier registro de %2 elementos que escribe Calvex, y no se lee: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>No es un número de archivo: «%1»</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Un nombre de archivo ocupa como máximo %1 bytes</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>Una ruta ocupa como máximo %1 bytes</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>Se canceló la lectura del registro: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1: el registro termina tras %2 de su %3 elemento, así que solo se pueden restaurar estos: %4</numerusform>
            <numerusform>%1: el registro termina tras %2 de sus %3 elementos, así que solo se pueden restaurar estos: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>La línea %1 del registro no se puede usar (%2), así que solo se pueden restaurar los elementos anteriores (%n): %3</numerusform>
            <numerusform>La línea %1 del registro no se puede usar (%2), así que solo se pueden restaurar los %n elementos anteriores: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>El registro no está abierto</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>LISTA DE TRABAJO</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>VISTA PREVIA</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>OPCIONES DE NUMERACIÓN</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>ORDEN DE NUMERACIÓN</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>ACCIONES</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>… y %n más</numerusform>
            <numerusform>… y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Un nombre de archivo no puede estar vacío</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>«%1» no es un nombre de archivo</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>Un nombre de archivo no puede contener «/»: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>Un nombre de archivo no puede contener un carácter NUL</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>Una carpeta debe ser una ruta absoluta terminada en «/»: «%1»</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>Una carpeta no puede contener un carácter NUL</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>Una carpeta debe ser una ruta en forma normal, sin partes vacías, «.» ni «..»: «%1»</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>Una ruta de carpeta ocupa como máximo %1 bytes</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>El número de dígitos %1 es demasiado grande (como máximo %2)</translation>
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
        <translation>%1 es uno de los archivos propios de Calvex, que solo Calvex modifica</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>Un archivo solo se renombra dentro de su propia carpeta: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>No es un nombre de archivo válido: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>%1 no se puede renombrar como «%2»</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>El archivo es un enlace simbólico, y Calvex nunca sigue un enlace en lugar de sus propios archivos: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>El archivo no es un archivo regular, y Calvex solo lee y escribe archivos regulares: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>Se canceló la lectura: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>primer número %1 para el elemento %2</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>número de dígitos %1</translation>
    </message>
</context>
<context>
    <name>calvex::ProgressWindow</name>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 de %3
%4</translation>
    </message>
    <message>
        <source>Calvex - Progress</source>
        <translation>Calvex - Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>Un campo no es texto UTF-8 válido (desde el byte %1)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>Un campo ocupa más de %1 bytes (desde el byte %2)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>Un campo entre comillas no está cerrado (desde el byte %1)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>No es un número: «%1»</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>Un elemento anterior de este renombrado renombra el mismo archivo: %1</translation>
    </message>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>El nombre lo conserva un archivo de este renombrado que no se renombra: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>Un elemento anterior de este renombrado recibe el mismo nombre: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Un nombre de archivo ocupa como máximo %1 bytes</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>Un archivo ya lleva este nombre, sin distinguir mayúsculas y minúsculas: %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>Un archivo que no se renombra en este renombrado ya lleva este nombre: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>Un elemento anterior de este renombrado recibe el mismo nombre, sin distinguir mayúsculas y minúsculas: %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>Fallos por los que ya no se preguntó tras «No a todo»: %1. Sus elementos están marcados con [Error ] en la lista.</translation>
    </message>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (no se renombra ningún archivo de esta carpeta)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>La carpeta %1 ya no es la carpeta de la que se añadieron los archivos (desde entonces se movió, se reemplazó o se convirtió en un enlace): no se renombra ningún archivo de ella</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (la línea de %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (al escribir el registro %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (al escribir el registro %1, la línea de %2)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 no es el archivo que renombró el renombrado que se deshace (%2): se deja como está</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (%1 no se renombra)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>No hay ningún nombre temporal libre para %1</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (el archivo conserva el nombre «%1»)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (el archivo «%1» ahora es «%2»)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>El archivo «%1» no pudo recuperar su nombre: ahora es «%2» en %3</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>El doble clic alterna entre horizontal y vertical</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>&amp;Ajustar al 50 %</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>Al&amp;ternar horizontal/vertical</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>Leyendo los archivos</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Comprobando los archivos</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Renombrando</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>Leyendo el archivo de registro</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>Leyendo el registro</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>Buscando los archivos</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Añadiendo archivos</translation>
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
        <translation>Uso: calvex [OPCIÓN] [ARCHIVO]...
     calvex [ARCHIVO]... -- [ARCHIVO]...
Renombra muchos archivos a la vez, con vista previa y deshacer.

Cada ARCHIVO se pone en la lista de trabajo; las rutas relativas se leen en la
carpeta actual, y una URL file: designa un archivo local. Un argumento que
empieza por «-» y no es una opción es un archivo si existe un archivo con ese
nombre. Tras «--», cada argumento es un archivo, tomado tal cual.

  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale
  -style ESTILO  dibuja la ventana con un estilo de Qt, como Fusion

Estado de salida: 0 cuando se cierra la ventana o se muestra la ayuda o la
versión, 1 cuando no se puede abrir ninguna pantalla gráfica, 2 para una
opción desconocida.
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex: opción desconocida «%1» (un archivo cuyo nombre empieza por «-» va después de «--»: calvex -- %1)</translation>
    </message>
</context>
</TS>
