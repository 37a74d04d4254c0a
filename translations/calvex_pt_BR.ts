<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Pré-visualizar</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>Re&amp;numerar</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>Res&amp;taurar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>Substituir p&amp;or</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>Parte &amp;comum</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>Pri&amp;meiro número</translation>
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
        <translation>Calvex - Arraste arquivos para a lista de trabalho - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>Nome / Número</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>Sem o nome original</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criação</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificação</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Adicionar arquivos…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Sobre o Calvex</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>Desfazer a última renomeação</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>Registro a restaurar</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Lista de trabalho</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (ao acrescentar ao histórico de textos de busca e substituição, %2)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>O Calvex não acrescenta nada a este arquivo. Para um histórico novo, mova ou exclua %1; o Calvex começa um novo com os próximos textos que memorizar.</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>Número / Nome</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>Com o nome original</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>1 nome não poderá ser atribuído: selecione a linha vermelha para ver o motivo</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>%n nome não poderá ser atribuído: selecione uma linha vermelha para ver o motivo</numerusform>
            <numerusform>%n nomes não poderão ser atribuídos: selecione uma linha vermelha para ver o motivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>Lista de trabalho (%n item)</numerusform>
            <numerusform>Lista de trabalho (%n itens)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>Pré-visualização (%n item)</numerusform>
            <numerusform>Pré-visualização (%n itens)</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>Confirmar a renomeação dos arquivos?</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>A renomeação deste registro parou depois de %1 de seu %2 item (foi cancelada, ou seu registro não pôde ser escrito até o fim); os itens que ele contém podem ser restaurados.</numerusform>
            <numerusform>A renomeação deste registro parou depois de %1 de seus %2 itens (foi cancelada, ou seu registro não pôde ser escrito até o fim); os itens que ele contém podem ser restaurados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>A linha 1 deste registro anuncia %1 item, e as %2 linhas seguintes não foram lidas; só o que ela anuncia pode ser restaurado: %3</numerusform>
            <numerusform>A linha 1 deste registro anuncia %1 itens, e as %2 linhas que os seguem não foram lidas; só os itens anunciados podem ser restaurados: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>%n dos %1 itens deste registro, a partir do item %2, não pode ser conferido com os arquivos que sua renomeação renomeou: %3.</numerusform>
            <numerusform>%n dos %1 itens deste registro, a partir do item %2, não podem ser conferidos com os arquivos que sua renomeação renomeou: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>Restaurados só pelos nomes, eles poderiam renomear outros arquivos que agora têm esses nomes.</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>Deixar estes itens como estão? (Não os restaura só pelos nomes.)</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [Clique duplo copia o texto do nome de arquivo ativo]</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>Estes itens foram deixados de fora porque não são arquivos ou pastas locais existentes:</translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>Estes itens foram deixados de fora porque seus caminhos são mais longos que os %1 bytes que o sistema aceita:</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>Estes itens foram deixados de fora porque seus nomes não são texto UTF-8 válido e não poderiam ser renomeados com segurança:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>Estes itens foram deixados de fora porque não indicam nenhum arquivo ou pasta que possa ser renomeado:</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>Estes itens foram deixados de fora porque são arquivos do próprio Calvex (seu histórico de textos, seus registros e os arquivos que os acompanham), que só o Calvex altera:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>Estes itens apareciam mais de uma vez e são considerados uma só vez:</translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>Deseja cancelar a pré-visualização?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>Deseja cancelar a renomeação?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>a plataforma Wayland do Qt não está instalada (instale o pacote qt6-wayland)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex: não é possível abrir uma tela gráfica: %1</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY está definida (inicie o Calvex em uma sessão de área de trabalho)</translation>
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
        <translation>seu tamanho ou sua data de modificação difere do arquivo que a renomeação renomeou</translation>
    </message>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>ele está em outro sistema de arquivos que o arquivo que a renomeação renomeou</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>é outro arquivo: seu número de inode é diferente</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>é outro arquivo que recebeu o mesmo número de inode: foi criado em outro momento</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>é outro arquivo que recebeu o mesmo número de inode: seu tamanho é diferente</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>é outro arquivo que a renomeação renomeou</translation>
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
        <translation>&lt;h3&gt;Calvex: renomear muitos arquivos de uma vez&lt;/h3&gt;&lt;p&gt;Arraste arquivos para a lista de trabalho (ou pressione Ctrl+O), escolha um modo e clique em “Pré-visualizar”: a pré-visualização mostra cada nome novo antes que algo mude. “Renomear” pede confirmação mais uma vez e então renomeia.&lt;/p&gt;&lt;h4&gt;Modos&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Substituir&lt;/b&gt; localiza o texto de “Localizar” em cada nome, sem diferenciar maiúsculas de minúsculas, e substitui sua primeira ocorrência pelo texto de “Substituir por”.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Renumerar&lt;/b&gt; dá a cada arquivo um nome novo: a parte comum e um número sequencial que começa no primeiro número, com pelo menos o número de dígitos indicado. Os arquivos são numerados na ordem escolhida (por data de criação, de modificação ou de acesso, por nome ou por tamanho); “Crescente” e “Decrescente” invertem a ordem. “Nome / Número” põe o número depois da parte comum, “Número / Nome” antes; “Sem o nome original” deixa o nome antigo fora do novo, “Com o nome original” o acrescenta ao novo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Restaurar&lt;/b&gt; lê um registro: a pré-visualização mostra os nomes que os arquivos tinham antes daquela renomeação, e “Renomear” os devolve.&lt;/p&gt;&lt;h4&gt;Desfazer&lt;/h4&gt;&lt;p&gt;Cada renomeação escreve um registro. Para desfazer a última renomeação, pressione Ctrl+Z, confira a pré-visualização e clique em “Renomear”. Uma renomeação mais antiga é desfeita escolhendo seu registro no modo “Restaurar”. Uma renomeação nunca substitui um arquivo existente.&lt;/p&gt;&lt;h4&gt;Registros&lt;/h4&gt;&lt;p&gt;Os registros (“Log &lt;i&gt;data&lt;/i&gt; - &lt;i&gt;hora&lt;/i&gt;.txt”) ficam em %1. Eles continuam lá quando o Calvex é removido.&lt;/p&gt;&lt;h4&gt;Teclas&lt;/h4&gt;&lt;p&gt;%2; Enter em uma caixa de texto mostra a pré-visualização; Tab percorre a janela, e as setas escolhem dentro dos modos e da ordenação; Ctrl+O adiciona arquivos; Ctrl+Z oferece desfazer a última renomeação (em uma caixa de texto, desfaz primeiro a digitação); F1 mostra este guia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;Um programa para renomear muitos arquivos de uma vez, com pré-visualização e desfazer.&lt;/p&gt;&lt;p&gt;O Calvex é software livre: você pode redistribuí-lo e/ou modificá-lo sob os termos da Licença Pública Geral GNU publicada pela Free Software Foundation, na versão 3 da Licença ou (a seu critério) em qualquer versão posterior. Ele é fornecido sem nenhuma garantia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - Ajuda</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Sobre o Calvex</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>O arquivo é maior (%1 bytes) do que um histórico de textos de busca e substituição chega a ser (%2 bytes), e não é lido: %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>Um texto contém um caractere NUL</translation>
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
        <translation>não há ao lado dele nenhum registro das identidades de seus arquivos (%1): o registro foi escrito por uma versão anterior do Calvex, ou essa informação foi removida</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>a informação das identidades de seus arquivos, %1, não foi escrita pelo Calvex</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>a informação das identidades de seus arquivos, %1, não pode ser lida (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>a informação das identidades de seus arquivos, %1, não os descreve (foi cortada ou alterada)</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>A linha 1 do registro não contém a quantidade de itens (%1): %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>A linha 1 do registro não contém uma quantidade de itens válida (%1): %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>O arquivo é maior (%1 bytes) que qualquer registro de %2 itens que o Calvex escreve, e não é lido: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>Não é um número de arquivo: “%1”</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Um nome de arquivo tem no máximo %1 bytes</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>Um caminho tem no máximo %1 bytes</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>A leitura do registro foi cancelada: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1: o registro termina depois de %2 de seu %3 item, então só estes podem ser restaurados: %4</numerusform>
            <numerusform>%1: o registro termina depois de %2 de seus %3 itens, então só estes podem ser restaurados: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>A linha %1 do registro não pode ser usada (%2), então só os itens anteriores a ela (%n) podem ser restaurados: %3</numerusform>
            <numerusform>A linha %1 do registro não pode ser usada (%2), então só os %n itens anteriores a ela podem ser restaurados: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>O registro não está aberto</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>LISTA DE TRABALHO</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>PRÉ-VISUALIZAÇÃO</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>CONFIGURAÇÕES</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>OPÇÕES DE NUMERAÇÃO</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>ORDEM DA NUMERAÇÃO</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>AÇÕES</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>… e mais %n</numerusform>
            <numerusform>… e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Um nome de arquivo não pode ser vazio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>“%1” não é um nome de arquivo</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>Um nome de arquivo não pode conter “/”: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>Um nome de arquivo não pode conter um caractere NUL</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>Uma pasta deve ser um caminho absoluto terminado em “/”: “%1”</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>Uma pasta não pode conter um caractere NUL</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>Uma pasta deve ser um caminho em forma normal, sem partes vazias, “.” ou “..”: “%1”</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>Um caminho de pasta tem no máximo %1 bytes</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>O número de dígitos %1 é grande demais (no máximo %2)</translation>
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
        <translation>%1 é um dos arquivos do próprio Calvex, que só o Calvex altera</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>Um arquivo só é renomeado dentro de sua própria pasta: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>Nome de arquivo inválido: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>%1 não pode ser renomeado para “%2”</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>O arquivo é um link simbólico, e o Calvex nunca segue um link no lugar de seus próprios arquivos: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>O arquivo não é um arquivo comum, e o Calvex só lê e escreve arquivos comuns: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>A leitura foi cancelada: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>primeiro número %1 para o item %2</translation>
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
        <translation>Calvex - Progresso</translation>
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
        <translation>Adicionar arquivos</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>Um campo não é texto UTF-8 válido (a partir do byte %1)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>Um campo tem mais de %1 bytes (a partir do byte %2)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>Um campo entre aspas não está fechado (a partir do byte %1)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>Não é um número: “%1”</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>Um item anterior desta renomeação renomeia o mesmo arquivo: %1</translation>
    </message>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>O nome é mantido por um arquivo desta renomeação que não é renomeado: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>Um item anterior desta renomeação recebe o mesmo nome: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Um nome de arquivo tem no máximo %1 bytes</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>Um arquivo já tem este nome, sem diferenciar maiúsculas de minúsculas: %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>Um arquivo que não é renomeado nesta renomeação já tem este nome: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>Um item anterior desta renomeação recebe o mesmo nome, sem diferenciar maiúsculas de minúsculas: %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>Falhas sobre as quais não se perguntou mais após “Não para tudo”: %1. Seus itens estão marcados com [Error ] na lista.</translation>
    </message>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (nenhum arquivo desta pasta é renomeado)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>A pasta %1 não é mais a pasta de onde os arquivos foram adicionados (desde então foi movida, substituída ou transformada em link): nenhum arquivo nela é renomeado</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (a linha de %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (ao escrever o registro %1)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (ao escrever o registro %1, a linha de %2)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1 não é o arquivo que a renomeação sendo desfeita renomeou (%2): ele é deixado como está</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (%1 não é renomeado)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>Nenhum nome temporário livre para %1</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (o arquivo mantém o nome “%1”)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (o arquivo “%1” agora é “%2”)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>O arquivo “%1” não pôde recuperar seu nome: agora é “%2” em %3</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>Clique duplo alterna entre horizontal e vertical</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>&amp;Ajustar para 50%</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>A&amp;lternar horizontal/vertical</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>Lendo os arquivos</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Verificando os arquivos</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Renomeando</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>Lendo o arquivo de registro</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>Lendo o registro</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>Procurando os arquivos</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Adicionando arquivos</translation>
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
        <translation>Uso: calvex [OPÇÃO] [ARQUIVO]...
     calvex [ARQUIVO]... -- [ARQUIVO]...
Renomeia muitos arquivos de uma vez, com pré-visualização e desfazer.

Cada ARQUIVO é colocado na lista de trabalho; caminhos relativos são lidos na
pasta atual, e uma URL file: indica um arquivo local. Um argumento que começa
com “-” e não é uma opção é um arquivo quando existe um arquivo com esse nome.
Depois de “--”, cada argumento é um arquivo, tomado como está.

  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai
  -style ESTILO  desenha a janela em um estilo do Qt, como Fusion

Status de saída: 0 quando a janela é fechada ou a ajuda ou a versão é
mostrada, 1 quando nenhuma tela gráfica pode ser aberta, 2 para uma opção
desconhecida.
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex: opção desconhecida “%1” (um arquivo cujo nome começa com “-” vai depois de “--”: calvex -- %1)</translation>
    </message>
</context>
</TS>
