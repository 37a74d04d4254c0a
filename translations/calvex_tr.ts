<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>calvex::CalvexMain</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden Adlandır</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Öni&amp;zle</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <source>Re&amp;create</source>
        <translation>&amp;Numarala</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>Geri Yük&amp;le</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Bul</translation>
    </message>
    <message>
        <source>Replace &amp;with</source>
        <translation>Yerine &amp;konacak</translation>
    </message>
    <message>
        <source>Co&amp;mmon part</source>
        <translation>&amp;Ortak kısım</translation>
    </message>
    <message>
        <source>First &amp;number</source>
        <translation>İlk nu&amp;mara</translation>
    </message>
    <message>
        <source>Number of &amp;digits</source>
        <translation>Basamak &amp;sayısı</translation>
    </message>
    <message>
        <source>Restore f&amp;ile</source>
        <translation>Geri yüklenecek &amp;günlük</translation>
    </message>
    <message>
        <source>Calvex - Drag and drop files in the worklist - calvex@calvex.dev</source>
        <translation>Calvex - Dosyaları iş listesine sürükleyin - calvex@calvex.dev</translation>
    </message>
    <message>
        <source>Name / Number</source>
        <translation>Ad / Numara</translation>
    </message>
    <message>
        <source>Delete Original Name</source>
        <translation>Eski ad olmadan</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Erişilme</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Artan</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Dosya ekle…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Calvex hakkında</translation>
    </message>
    <message>
        <source>Undo the last run</source>
        <translation>Son yeniden adlandırmayı geri al</translation>
    </message>
    <message>
        <source>Restore file</source>
        <translation>Geri yüklenecek günlük</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>İş listesi</translation>
    </message>
    <message>
        <source>Preview list</source>
        <translation>Önizleme listesi</translation>
    </message>
    <message>
        <source>%1 (adding to the history of find and replace texts, %2)</source>
        <translation>%1 (arama ve değiştirme metinleri geçmişine eklerken, %2)</translation>
    </message>
    <message>
        <source>Calvex adds nothing to this file. For a fresh history, move or delete %1; Calvex starts a new one with the next texts it remembers.</source>
        <translation>Calvex bu dosyaya hiçbir şey eklemez. Yeni bir geçmiş için %1 dosyasını taşıyın ya da silin; Calvex hatırladığı sonraki metinlerle yenisine başlar.</translation>
    </message>
    <message>
        <source>Number / Name</source>
        <translation>Numara / Ad</translation>
    </message>
    <message>
        <source>Append Original Name</source>
        <translation>Eski adla</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Azalan</translation>
    </message>
    <message>
        <source>1 name will fail: select the red line to see why</source>
        <translation>1 ad verilemeyecek: nedenini görmek için kırmızı satırı seçin</translation>
    </message>
    <message numerus="yes">
        <source>%n names will fail: select a red line to see why</source>
        <translation>
            <numerusform>%n ad verilemeyecek: nedenini görmek için kırmızı bir satırı seçin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worklist (%n items)</source>
        <translation>
            <numerusform>İş listesi (%n öge)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preview list (%n items)</source>
        <translation>
            <numerusform>Önizleme listesi (%n öge)</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm file rename?</source>
        <translation>Dosyalar yeniden adlandırılsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>The run of this journal stopped after %1 of its %2 items (it was cancelled, or its journal could not be written to the end); the items it holds can be restored.</source>
        <translation>
            <numerusform>Bu günlüğün yeniden adlandırması %2 ögeden %1 tanesinden sonra durdu (iptal edildi ya da günlüğü sonuna kadar yazılamadı); içerdiği ögeler geri yüklenebilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line 1 of this journal announces %1 items, and the %2 lines that follow them were not read; only the items it announces can be restored: %3</source>
        <translation>
            <numerusform>Bu günlüğün 1. satırı %1 öge bildiriyor ve onları izleyen %2 satır okunmadı; yalnızca bildirilen ögeler geri yüklenebilir: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 items of this journal, from item %2 on, cannot be checked against the files its run renamed: %3.</source>
        <translation>
            <numerusform>Bu günlüğün %1 ögesinden %n tanesi, %2. ögeden başlayarak, yeniden adlandırmasının adlandırdığı dosyalarla karşılaştırılamıyor: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored by their names alone, they could rename other files that bear those names now.</source>
        <translation>Yalnızca adlarına göre geri yüklenirlerse, şimdi bu adları taşıyan başka dosyaları yeniden adlandırabilirler.</translation>
    </message>
    <message>
        <source>Leave these items as they are? (No restores them by their names alone.)</source>
        <translation>Bu ögeler olduğu gibi bırakılsın mı? (Hayır, onları yalnızca adlarına göre geri yükler.)</translation>
    </message>
    <message>
        <source> [Double-click to copy the active filename text]</source>
        <translation> [Çift tıklama etkin dosya adının metnini kopyalar]</translation>
    </message>
    <message>
        <source>These items were left out, because they are not existing local files or folders:</source>
        <translation>Bu ögeler, var olan yerel dosyalar ya da klasörler olmadıkları için dışarıda bırakıldı:</translation>
    </message>
    <message>
        <source>These items were left out, because their paths are longer than the %1 bytes the system takes:</source>
        <translation>Bu ögeler, yolları sistemin kabul ettiği %1 bayttan uzun olduğu için dışarıda bırakıldı:</translation>
    </message>
    <message>
        <source>These items were left out, because their names are not valid UTF-8 text and could not be renamed safely:</source>
        <translation>Bu ögeler, adları geçerli UTF-8 metni olmadığı ve güvenle yeniden adlandırılamayacakları için dışarıda bırakıldı:</translation>
    </message>
    <message>
        <source>These items were left out, because they name no file or folder that can be renamed:</source>
        <translation>Bu ögeler, yeniden adlandırılabilecek bir dosya ya da klasör göstermedikleri için dışarıda bırakıldı:</translation>
    </message>
    <message>
        <source>These items were left out, because they are Calvex&apos;s own files (its history of texts, its journals and their companions), which only Calvex changes:</source>
        <translation>Bu ögeler, Calvex&apos;in kendi dosyaları oldukları için (metin geçmişi, günlükleri ve onlara eşlik eden dosyalar) dışarıda bırakıldı; bunları yalnızca Calvex değiştirir:</translation>
    </message>
    <message>
        <source>These items were given more than once and are taken once:</source>
        <translation>Bu ögeler birden çok kez yer aldı ve bir kez alınıyor:</translation>
    </message>
</context>
<context>
    <name>calvex::Cancellation</name>
    <message>
        <source>Want to cancel the preview process?</source>
        <translation>Önizleme iptal edilsin mi?</translation>
    </message>
    <message>
        <source>Want to cancel the renaming process?</source>
        <translation>Yeniden adlandırma iptal edilsin mi?</translation>
    </message>
</context>
<context>
    <name>calvex::DisplayStart</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (install the package qt6-wayland)</source>
        <translation>Qt&apos;nin Wayland platformu kurulu değil (qt6-wayland paketini kurun)</translation>
    </message>
    <message>
        <source>calvex: cannot open a graphical display: %1</source>
        <translation>calvex: grafik ekran açılamıyor: %1</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start Calvex in a desktop session)</source>
        <translation>ne DISPLAY ne de WAYLAND_DISPLAY ayarlı (Calvex&apos;i bir masaüstü oturumunda başlatın)</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 ve %2</translation>
    </message>
</context>
<context>
    <name>calvex::FileIdentity</name>
    <message>
        <source>its size or modification time differs from the file the run renamed</source>
        <translation>boyutu ya da değiştirilme zamanı, yeniden adlandırmanın adlandırdığı dosyadan farklı</translation>
    </message>
    <message>
        <source>it lies on another file system than the file the run renamed</source>
        <translation>yeniden adlandırmanın adlandırdığı dosyadan farklı bir dosya sisteminde duruyor</translation>
    </message>
    <message>
        <source>it is another file: its inode number differs</source>
        <translation>başka bir dosya: inode numarası farklı</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: it was created at another time</source>
        <translation>aynı inode numarasını almış başka bir dosya: başka bir zamanda oluşturulmuş</translation>
    </message>
    <message>
        <source>it is another file that got the same inode number: its size differs</source>
        <translation>aynı inode numarasını almış başka bir dosya: boyutu farklı</translation>
    </message>
    <message>
        <source>it is another file that the run renamed</source>
        <translation>yeniden adlandırmanın adlandırdığı başka bir dosya</translation>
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
        <translation>&lt;h3&gt;Calvex: birçok dosyayı bir kerede yeniden adlandırmak&lt;/h3&gt;&lt;p&gt;Dosyaları iş listesine sürükleyin (ya da Ctrl+O&apos;ya basın), bir kip seçin ve &quot;Önizle&quot;ye basın: önizleme, hiçbir şey değişmeden önce her yeni adı gösterir. &quot;Yeniden Adlandır&quot; bir kez daha sorar, sonra yeniden adlandırır.&lt;/p&gt;&lt;h4&gt;Kipler&lt;/h4&gt;&lt;p&gt;&lt;b&gt;Değiştir&lt;/b&gt;, &quot;Bul&quot; kutusundaki metni her adda büyük/küçük harf ayrımı yapmadan arar ve ilk geçtiği yeri &quot;Yerine konacak&quot; kutusundaki metinle değiştirir.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Numarala&lt;/b&gt; her dosyaya yeni bir ad verir: ortak kısım ve ilk numaradan başlayan, en az belirtilen basamak sayısında bir sıra numarası. Dosyalar seçilen sıraya göre numaralandırılır (oluşturulma, değiştirilme ya da erişilme tarihine, ada ya da boyuta göre); &quot;Artan&quot; ve &quot;Azalan&quot; sırayı çevirir. &quot;Ad / Numara&quot; numarayı ortak kısmın arkasına, &quot;Numara / Ad&quot; önüne koyar; &quot;Eski ad olmadan&quot; eski adı yeni addan dışarıda bırakır, &quot;Eski adla&quot; onu yeni ada ekler.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Geri Yükle&lt;/b&gt; bir günlüğü okur: önizleme, dosyaların o yeniden adlandırmadan önceki adlarını gösterir ve &quot;Yeniden Adlandır&quot; onları geri getirir.&lt;/p&gt;&lt;h4&gt;Geri alma&lt;/h4&gt;&lt;p&gt;Her yeniden adlandırma bir günlük yazar. Son yeniden adlandırmayı geri almak için Ctrl+Z&apos;ye basın, önizlemeyi denetleyin ve &quot;Yeniden Adlandır&quot;a basın. Daha eski bir yeniden adlandırma, günlüğü &quot;Geri Yükle&quot; kipinde seçilerek geri alınır. Bir yeniden adlandırma var olan bir dosyanın yerine asla geçmez.&lt;/p&gt;&lt;h4&gt;Günlükler&lt;/h4&gt;&lt;p&gt;Günlükler (&quot;Log &lt;i&gt;tarih&lt;/i&gt; - &lt;i&gt;saat&lt;/i&gt;.txt&quot;) %1 içinde durur. Calvex kaldırıldığında orada kalırlar.&lt;/p&gt;&lt;h4&gt;Tuşlar&lt;/h4&gt;&lt;p&gt;%2; bir metin kutusunda Enter önizlemeyi gösterir; Tab pencerede dolaşır, ok tuşları kipler ve sıralama içinde seçim yapar; Ctrl+O dosya ekler; Ctrl+Z son yeniden adlandırmayı geri almayı önerir (bir metin kutusunda önce yazılanı geri alır); F1 bu kılavuzu gösterir.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;A bulk file renamer with a preview and an undo.&lt;/p&gt;&lt;p&gt;Calvex is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calvex %1&lt;/h3&gt;&lt;p&gt;Önizleme ve geri alma ile birçok dosyayı bir kerede yeniden adlandıran bir program.&lt;/p&gt;&lt;p&gt;Calvex özgür yazılımdır: Free Software Foundation tarafından yayımlanan GNU Genel Kamu Lisansı&apos;nın 3. sürümü ya da (tercihinize göre) daha sonraki herhangi bir sürümü koşulları altında yeniden dağıtabilir ve/veya değiştirebilirsiniz. Hiçbir garanti olmadan sunulur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calvex - Help</source>
        <translation>Calvex - Yardım</translation>
    </message>
    <message>
        <source>About Calvex</source>
        <translation>Calvex hakkında</translation>
    </message>
</context>
<context>
    <name>calvex::HistoryFile</name>
    <message>
        <source>The file is larger (%1 bytes) than a history of find and replace texts grows (%2 bytes), and is not read: %3</source>
        <translation>Dosya, bir arama ve değiştirme metinleri geçmişinin ulaştığı boyuttan (%2 bayt) büyük (%1 bayt) ve okunmuyor: %3</translation>
    </message>
    <message>
        <source>A text holds a NUL character</source>
        <translation>Bir metin NUL karakteri içeriyor</translation>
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
        <translation>yanında dosyalarının kimliklerine ait bir kayıt yok (%1): günlük Calvex&apos;in daha eski bir sürümüyle yazılmış ya da kayıt kaldırılmış</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, is not one that Calvex wrote</source>
        <translation>dosyalarının kimliklerine ait kayıt, %1, Calvex tarafından yazılmamış</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, cannot be read (%2)</source>
        <translation>dosyalarının kimliklerine ait kayıt, %1, okunamıyor (%2)</translation>
    </message>
    <message>
        <source>the record of its files&apos; identities, %1, does not describe them (it was cut short or changed)</source>
        <translation>dosyalarının kimliklerine ait kayıt, %1, onları tanımlamıyor (kısaltılmış ya da değiştirilmiş)</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no item count (%1): %2</source>
        <translation>Günlüğün 1. satırı öge sayısı içermiyor (%1): %2</translation>
    </message>
    <message>
        <source>Line 1 of the journal holds no valid item count (%1): %2</source>
        <translation>Günlüğün 1. satırı geçerli bir öge sayısı içermiyor (%1): %2</translation>
    </message>
    <message>
        <source>The file is larger (%1 bytes) than any journal of %2 items Calvex writes, and is not read: %3</source>
        <translation>Dosya, Calvex&apos;in yazdığı %2 ögelik herhangi bir günlükten büyük (%1 bayt) ve okunmuyor: %3</translation>
    </message>
    <message>
        <source>Not a file number: &quot;%1&quot;</source>
        <translation>Bir dosya numarası değil: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Bir dosya adı en çok %1 bayt tutar</translation>
    </message>
    <message>
        <source>A path holds at most %1 bytes</source>
        <translation>Bir yol en çok %1 bayt tutar</translation>
    </message>
    <message>
        <source>Reading the journal was cancelled: %1</source>
        <translation>Günlüğün okunması iptal edildi: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: the journal ends after %2 of its %3 items, so only these can be restored: %4</source>
        <translation>
            <numerusform>%1: günlük %3 ögeden %2 tanesinden sonra bitiyor, bu yüzden yalnızca bunlar geri yüklenebilir: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the journal cannot be used (%2), so only the %n items before it can be restored: %3</source>
        <translation>
            <numerusform>Günlüğün %1. satırı kullanılamıyor (%2), bu yüzden yalnızca ondan önceki %n öge geri yüklenebilir: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::JournalWriter</name>
    <message>
        <source>The journal is not open</source>
        <translation>Günlük açık değil</translation>
    </message>
</context>
<context>
    <name>calvex::LayoutDesign</name>
    <message>
        <source>WORKLIST</source>
        <translation>İŞ LİSTESİ</translation>
    </message>
    <message>
        <source>PREVIEW LIST</source>
        <translation>ÖNİZLEME LİSTESİ</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>AYARLAR</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>KİP</translation>
    </message>
    <message>
        <source>RECREATE OPTIONS</source>
        <translation>NUMARALANDIRMA SEÇENEKLERİ</translation>
    </message>
    <message>
        <source>RECREATE SORTING METHOD</source>
        <translation>NUMARALANDIRMA SIRASI</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>EYLEMLER</translation>
    </message>
</context>
<context>
    <name>calvex::LocalPaths</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>… ve %n tane daha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calvex::NameRules</name>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Bir dosya adı boş olamaz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name</source>
        <translation>&quot;%1&quot; bir dosya adı değil</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: %1</source>
        <translation>Bir dosya adı &quot;/&quot; içeremez: %1</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character</source>
        <translation>Bir dosya adı NUL karakteri içeremez</translation>
    </message>
    <message>
        <source>A folder must be an absolute path ending with &quot;/&quot;: &quot;%1&quot;</source>
        <translation>Bir klasör &quot;/&quot; ile biten mutlak bir yol olmalıdır: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A folder cannot hold a NUL character</source>
        <translation>Bir klasör NUL karakteri içeremez</translation>
    </message>
    <message>
        <source>A folder must be a path in normal form, without empty, &quot;.&quot; or &quot;..&quot; parts: &quot;%1&quot;</source>
        <translation>Bir klasör, boş, &quot;.&quot; ya da &quot;..&quot; parçaları olmayan normal biçimde bir yol olmalıdır: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A folder path holds at most %1 bytes</source>
        <translation>Bir klasör yolu en çok %1 bayt tutar</translation>
    </message>
</context>
<context>
    <name>calvex::NameUtils</name>
    <message>
        <source>The number of digits %1 is too large (at most %2)</source>
        <translation>Basamak sayısı %1 çok büyük (en çok %2)</translation>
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
        <translation>%1, Calvex&apos;in kendi dosyalarından biri; onu yalnızca Calvex değiştirir</translation>
    </message>
</context>
<context>
    <name>calvex::PosixFileSystem</name>
    <message>
        <source>A file is only renamed within its own folder: %1</source>
        <translation>Bir dosya yalnızca kendi klasörü içinde yeniden adlandırılır: %1</translation>
    </message>
    <message>
        <source>Not a valid file name: %1</source>
        <translation>Geçerli bir dosya adı değil: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;</source>
        <translation>%1, &quot;%2&quot; olarak yeniden adlandırılamıyor</translation>
    </message>
    <message>
        <source>The file is a symbolic link, and Calvex never follows a link in place of its own files: %1</source>
        <translation>Dosya sembolik bir bağlantı ve Calvex kendi dosyalarının yerine asla bir bağlantıyı izlemez: %1</translation>
    </message>
    <message>
        <source>The file is not a regular file, and Calvex reads and writes regular files only: %1</source>
        <translation>Dosya normal bir dosya değil ve Calvex yalnızca normal dosyaları okur ve yazar: %1</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1</source>
        <translation>Okuma iptal edildi: %1</translation>
    </message>
</context>
<context>
    <name>calvex::PreviewEngine</name>
    <message>
        <source>first number %1 for item %2</source>
        <translation>%2. öge için ilk numara %1</translation>
    </message>
    <message>
        <source>number of digits %1</source>
        <translation>basamak sayısı %1</translation>
    </message>
</context>
<context>
    <name>calvex::ProgressWindow</name>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%3 ögeden %2
%4</translation>
    </message>
    <message>
        <source>Calvex - Progress</source>
        <translation>Calvex - İlerleme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>calvex::QtDesktop</name>
    <message>
        <source>Add files</source>
        <translation>Dosya ekle</translation>
    </message>
</context>
<context>
    <name>calvex::QuotedFields</name>
    <message>
        <source>A field is not valid UTF-8 text (from byte %1)</source>
        <translation>Bir alan geçerli UTF-8 metni değil (%1. bayttan itibaren)</translation>
    </message>
    <message>
        <source>Read past the end of the file</source>
        <translation>Dosyanın sonunun ötesinde okuma</translation>
    </message>
    <message>
        <source>A field holds more than %1 bytes (from byte %2)</source>
        <translation>Bir alan %1 bayttan fazlasını tutuyor (%2. bayttan itibaren)</translation>
    </message>
    <message>
        <source>A quoted field is not closed (from byte %1)</source>
        <translation>Tırnak içindeki bir alan kapatılmamış (%1. bayttan itibaren)</translation>
    </message>
    <message>
        <source>Not a number: &quot;%1&quot;</source>
        <translation>Bir sayı değil: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>calvex::RenamePlan</name>
    <message>
        <source>An earlier item of this run renames the same file: %1</source>
        <translation>Bu yeniden adlandırmanın daha önceki bir ögesi aynı dosyayı adlandırıyor: %1</translation>
    </message>
    <message>
        <source>The name is kept by a file of this run that is not renamed: %1</source>
        <translation>Bu ad, bu yeniden adlandırmanın adlandırılmayan bir dosyasında kalıyor: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name: %1</source>
        <translation>Bu yeniden adlandırmanın daha önceki bir ögesi aynı adı alıyor: %1</translation>
    </message>
    <message>
        <source>A file name holds at most %1 bytes</source>
        <translation>Bir dosya adı en çok %1 bayt tutar</translation>
    </message>
    <message>
        <source>A file already bears this name, letter case ignored: %1</source>
        <translation>Bir dosya bu adı zaten taşıyor (büyük/küçük harf gözetilmeden): %1</translation>
    </message>
    <message>
        <source>A file that is not renamed in this run already bears this name: %1</source>
        <translation>Bu yeniden adlandırmada adlandırılmayan bir dosya bu adı zaten taşıyor: %1</translation>
    </message>
    <message>
        <source>An earlier item of this run is given the same name, letter case ignored: %1</source>
        <translation>Bu yeniden adlandırmanın daha önceki bir ögesi aynı adı alıyor (büyük/küçük harf gözetilmeden): %1</translation>
    </message>
</context>
<context>
    <name>calvex::RenameRun</name>
    <message>
        <source>Failures not asked about after &quot;No to All&quot;: %1. Their items are marked [Error ] in the list.</source>
        <translation>&quot;Tümüne Hayır&quot; sonrasında artık sorulmayan hatalar: %1. Ögeleri listede [Error ] ile işaretli.</translation>
    </message>
    <message>
        <source>%1 (no file in this folder is renamed)</source>
        <translation>%1 (bu klasördeki hiçbir dosya yeniden adlandırılmıyor)</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the files were added from (it was moved, replaced or made a link since): no file in it is renamed</source>
        <translation>%1 klasörü artık dosyaların eklendiği klasör değil (o zamandan beri taşınmış, değiştirilmiş ya da bir bağlantıya dönüştürülmüş): içindeki hiçbir dosya yeniden adlandırılmıyor</translation>
    </message>
    <message>
        <source> (the line of %1)</source>
        <translation> (%1 satırı)</translation>
    </message>
    <message>
        <source> (writing the journal %1)</source>
        <translation> (%1 günlüğü yazılırken)</translation>
    </message>
    <message>
        <source> (writing the journal %1, the line of %2)</source>
        <translation> (%1 günlüğü yazılırken, %2 satırı)</translation>
    </message>
    <message>
        <source>%1 is not the file that the run being undone renamed (%2): it is left alone</source>
        <translation>%1, geri alınan yeniden adlandırmanın adlandırdığı dosya değil (%2): olduğu gibi bırakılıyor</translation>
    </message>
    <message>
        <source> (%1 is not renamed)</source>
        <translation> (%1 yeniden adlandırılmıyor)</translation>
    </message>
    <message>
        <source>No free temporary name for %1</source>
        <translation>%1 için boş geçici ad yok</translation>
    </message>
    <message>
        <source> (the file keeps the name &quot;%1&quot;)</source>
        <translation> (dosya &quot;%1&quot; adını koruyor)</translation>
    </message>
    <message>
        <source> (the file &quot;%1&quot; is now &quot;%2&quot;)</source>
        <translation> (&quot;%1&quot; dosyasının adı artık &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not get its name back: it is now &quot;%2&quot; in %3</source>
        <translation>&quot;%1&quot; dosyası adını geri alamadı: şimdi %3 içinde &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>calvex::Splitter</name>
    <message>
        <source>Double-Click switches Horizontal/Vertical</source>
        <translation>Çift tıklama yatay/dikey arasında geçiş yapar</translation>
    </message>
    <message>
        <source>&amp;Set to 50%</source>
        <translation>&amp;Yüzde 50&apos;ye ayarla</translation>
    </message>
    <message>
        <source>&amp;Toggle Horizontal/Vertical</source>
        <translation>&amp;Yatay/dikey arasında geçiş yap</translation>
    </message>
</context>
<context>
    <name>calvex::Work</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Reading the files</source>
        <translation>Dosyalar okunuyor</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Dosyalar denetleniyor</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Yeniden adlandırılıyor</translation>
    </message>
    <message>
        <source>Reading the journal file</source>
        <translation>Günlük dosyası okunuyor</translation>
    </message>
    <message>
        <source>Reading the journal</source>
        <translation>Günlük okunuyor</translation>
    </message>
    <message>
        <source>Looking for the files</source>
        <translation>Dosyalar aranıyor</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Dosyalar ekleniyor</translation>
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
        <translation>Kullanım: calvex [SEÇENEK] [DOSYA]...
          calvex [DOSYA]... -- [DOSYA]...
Birçok dosyayı bir kerede, önizleme ve geri alma ile yeniden adlandırır.

Her DOSYA iş listesine konur; göreli yollar geçerli klasörde okunur ve bir
file: URL&apos;si yerel bir dosyayı gösterir. &quot;-&quot; ile başlayan ve seçenek olmayan
bir argüman, o adda bir dosya varsa dosyadır. &quot;--&quot; sonrasındaki her argüman
olduğu gibi alınan bir dosyadır.

  -h, --help     bu yardımı göster ve çık
      --version  sürümü göster ve çık
  -style STİL    pencereyi bir Qt stiliyle çiz, örneğin Fusion

Çıkış durumu: pencere kapatıldığında ya da yardım veya sürüm gösterildiğinde
0, hiçbir grafik ekran açılamadığında 1, bilinmeyen bir seçenekte 2.
</translation>
    </message>
    <message>
        <source>calvex: unknown option &quot;%1&quot; (a file whose name begins with &quot;-&quot; goes after &quot;--&quot;: calvex -- %1)</source>
        <translation>calvex: bilinmeyen seçenek &quot;%1&quot; (adı &quot;-&quot; ile başlayan bir dosya &quot;--&quot; sonrasına yazılır: calvex -- %1)</translation>
    </message>
</context>
</TS>
