<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>CutList</name>
    <message>
        <source>A line must hold four field texts (A b a1 a2); this one holds %1.</source>
        <translation>Eine Zeile muss vier Feldtexte enthalten (A b a1 a2); diese enthält %1.</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it holds more than %1 joints.</source>
        <translation>die Datei enthält mehr als %1 Verbindungen.</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; could not be read; its joint was not added:</source>
        <translation>Zeile %1 von &quot;%2&quot; konnte nicht gelesen werden; ihre Verbindung wurde nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>Lines %1 of &quot;%2&quot; could not be read; their joints were not added:</source>
        <translation>Die Zeilen %1 von &quot;%2&quot; konnten nicht gelesen werden; ihre Verbindungen wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <translation>(und %1 weitere)</translation>
    </message>
    <message>
        <source>it holds no joints.</source>
        <translation>die Datei enthält keine Verbindungen.</translation>
    </message>
    <message>
        <source>the header on line %1 names no column &quot;%2&quot; (it needs A, b, a1 and a2).</source>
        <translation>die Kopfzeile in Zeile %1 nennt keine Spalte &quot;%2&quot; (sie braucht A, b, a1 und a2).</translation>
    </message>
    <message>
        <source>A quoted cell is not closed before the end of the file.</source>
        <translation>Eine Zelle in Anführungszeichen wird vor dem Dateiende nicht geschlossen.</translation>
    </message>
    <message>
        <source>It holds %1 cells; the header&apos;s columns need %2.</source>
        <translation>Sie enthält %1 Zellen; die Spalten der Kopfzeile brauchen %2.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes.</source>
        <translation>die Datei ist größer als %1 Byte.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between line numbers in a list: &quot;3, 5 and 8&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last line number in a list: &quot;3, 5 and 8&quot;</extracomment>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>FieldReading</name>
    <message>
        <source>Angle A (degrees)</source>
        <translation>Winkel A (Grad)</translation>
    </message>
    <message>
        <source>Height b</source>
        <translation>Höhe b</translation>
    </message>
    <message>
        <source>Leg 1: Depth a</source>
        <translation>Schenkel 1: Tiefe a</translation>
    </message>
    <message>
        <source>Leg 2: Depth a</source>
        <translation>Schenkel 2: Tiefe a</translation>
    </message>
    <message>
        <source>You must enter a number in %1 (Vantrel cannot read &quot;%2&quot;).</source>
        <translation>Geben Sie in %1 eine Zahl ein (Vantrel kann &quot;%2&quot; nicht lesen).</translation>
    </message>
</context>
<context>
    <name>FieldRules</name>
    <message>
        <source>You must enter a valid angle (1-179 degrees).</source>
        <translation>Geben Sie einen gültigen Winkel ein (1-179 Grad).</translation>
    </message>
    <message>
        <source>You must enter a valid height (&gt;0).</source>
        <translation>Geben Sie eine gültige Höhe ein (&gt;0).</translation>
    </message>
    <message>
        <source>You must enter a valid depth (&gt;0).</source>
        <translation>Geben Sie eine gültige Tiefe ein (&gt;0).</translation>
    </message>
    <message>
        <source>You must enter valid data in all four fields.</source>
        <translation>Geben Sie in allen vier Feldern gültige Werte ein.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>Angle A (degrees)</source>
        <translation>Winkel A (Grad)</translation>
    </message>
    <message>
        <source>Height b</source>
        <translation>Höhe b</translation>
    </message>
    <message>
        <source>Leg 1: Depth a</source>
        <translation>Schenkel 1: Tiefe a</translation>
    </message>
    <message>
        <source>Leg 2: Depth a</source>
        <translation>Schenkel 2: Tiefe a</translation>
    </message>
    <message>
        <source>Leg 1: Angle B</source>
        <translation>Schenkel 1: Neigungswinkel B</translation>
    </message>
    <message>
        <source>Leg 1: Angle C</source>
        <translation>Schenkel 1: Schnittwinkel C</translation>
    </message>
    <message>
        <source>Leg 1: Materialwidth d</source>
        <translation>Schenkel 1: Materialbreite d</translation>
    </message>
    <message>
        <source>Leg 2: Angle B</source>
        <translation>Schenkel 2: Neigungswinkel B</translation>
    </message>
    <message>
        <source>Leg 2: Angle C</source>
        <translation>Schenkel 2: Schnittwinkel C</translation>
    </message>
    <message>
        <source>Leg 2: Materialwidth d</source>
        <translation>Schenkel 2: Materialbreite d</translation>
    </message>
    <message>
        <source>Connectionlength c</source>
        <translation>Verbindungslänge c</translation>
    </message>
    <message>
        <source>True connectionangle</source>
        <translation>Wahrer Verbindungswinkel</translation>
    </message>
    <message>
        <source>Leg 1: Miter</source>
        <translation>Schenkel 1: Gehrung</translation>
    </message>
    <message>
        <source>Leg 2: Miter</source>
        <translation>Schenkel 2: Gehrung</translation>
    </message>
    <message>
        <source>Bevel, both legs</source>
        <translation>Sägeblattneigung, beide Schenkel</translation>
    </message>
</context>
<context>
    <name>FloatFault</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>Cannot open job &quot;%1&quot;: %2</source>
        <translation>Der Auftrag &quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB.</source>
        <translation>die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>Cannot save job &quot;%1&quot;: %2</source>
        <translation>Der Auftrag &quot;%1&quot; kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it holds more than %1 joints.</source>
        <translation>der Auftrag enthält mehr als %1 Verbindungen.</translation>
    </message>
    <message>
        <source>&quot;lengths&quot; must be &quot;decimal&quot;, &quot;inch16&quot; or &quot;inch32&quot;.</source>
        <translation>&quot;lengths&quot; muss &quot;decimal&quot;, &quot;inch16&quot; oder &quot;inch32&quot; sein.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text.</source>
        <translation>%1 ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2).</source>
        <translation>%1 enthält ein Steuerzeichen (%2).</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>der Name</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>die Notiz</translation>
    </message>
    <message>
        <source>joint %1: %2</source>
        <translation>Verbindung %1: %2</translation>
    </message>
    <message>
        <source>joint %1 (&quot;%2&quot;): %3</source>
        <translation>Verbindung %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>joint %1 must be an object.</source>
        <translation>Verbindung %1 muss ein Objekt sein.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice.</source>
        <translation>der Schlüssel &quot;%1&quot; ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>a number in it is too large (line %1, column %2).</source>
        <translation>eine Zahl in der Datei ist zu groß (Zeile %1, Spalte %2).</translation>
    </message>
    <message>
        <source>the file ends before the job does (it may be cut short).</source>
        <translation>die Datei endet vor dem Auftrag (sie ist vielleicht abgeschnitten).</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1, column %2).</source>
        <translation>die Datei ist kein gültiges JSON (Zeile %1, Spalte %2).</translation>
    </message>
    <message>
        <source>it is not a Vantrel job (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>die Datei ist kein Vantrel-Auftrag (&quot;format&quot; muss &quot;%1&quot; sein).</translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing.</source>
        <translation>&quot;version&quot; fehlt.</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number from 1 on.</source>
        <translation>&quot;version&quot; muss eine ganze Zahl ab 1 sein.</translation>
    </message>
    <message>
        <source>it was written by a newer Vantrel (job version %1); this Vantrel reads job version %2.</source>
        <translation>die Datei wurde von einem neueren Vantrel geschrieben (Auftragsversion %1); dieses Vantrel liest Auftragsversion %2.</translation>
    </message>
    <message>
        <source>&quot;title&quot; must be text.</source>
        <translation>&quot;title&quot; muss Text sein.</translation>
    </message>
    <message>
        <source>&quot;joints&quot; must be an array.</source>
        <translation>&quot;joints&quot; muss ein Array sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text.</source>
        <translation>&quot;%1&quot; muss Text sein.</translation>
    </message>
    <message>
        <source>it nests values deeper than %1 levels.</source>
        <translation>die Datei verschachtelt Werte tiefer als %1 Ebenen.</translation>
    </message>
    <message>
        <source>&quot;joints&quot; is missing.</source>
        <translation>&quot;joints&quot; fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; fehlt.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>it holds a NUL byte (line %1, column %2): it is not a job file.</source>
        <translation>die Datei enthält ein NUL-Byte (Zeile %1, Spalte %2): sie ist keine Auftragsdatei.</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (line %1, column %2).</source>
        <translation>die Datei ist kein UTF-8-Text (Zeile %1, Spalte %2).</translation>
    </message>
    <message>
        <source>it is a folder, not a job file.</source>
        <translation>es ist ein Ordner, keine Auftragsdatei.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>es ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>TAB</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The separator between groups of three digits in a count: 100,000</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot write the recovery copy &quot;%1&quot;: %2</source>
        <translation>Die Wiederherstellungskopie &quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove the recovery copy &quot;%1&quot;: %2</source>
        <translation>Die Wiederherstellungskopie &quot;%1&quot; kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the recovery copy: there is no home folder.</source>
        <translation>Die Wiederherstellungskopie kann nicht geschrieben werden: es gibt keinen Benutzerordner.</translation>
    </message>
</context>
<context>
    <name>Slope</name>
    <message>
        <source>You must enter a valid slope (0-90 degrees, or rise:run or percent above 0).</source>
        <translation>Geben Sie eine gültige Neigung ein (0-90 Grad, oder Steigung:Länge oder Prozent über 0).</translation>
    </message>
</context>
</TS>
