<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>JobList</name>
    <message>
        <source>As entered</source>
        <translation>Wie eingegeben</translation>
    </message>
    <message>
        <source>Feet-inches to 1/16</source>
        <translation>Fuß und Zoll auf 1/16 Zoll</translation>
    </message>
    <message>
        <source>Feet-inches to 1/32</source>
        <translation>Fuß und Zoll auf 1/32 Zoll</translation>
    </message>
    <message>
        <source>Joint name</source>
        <translation>Name der Verbindung</translation>
    </message>
    <message>
        <source>Job list</source>
        <translation>Auftragsliste</translation>
    </message>
    <message>
        <source>Vantrel jobs (*%1);;All files (*)</source>
        <translation>Vantrel-Aufträge (*%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Auftrag öffnen</translation>
    </message>
    <message>
        <source>Save job as</source>
        <translation>Auftrag speichern unter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv);;TSV (*.tsv);;All files (*)</source>
        <translation>CSV (*.csv);;TSV (*.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import cut list</source>
        <translation>Zuschnittliste importieren</translation>
    </message>
    <message>
        <source>Cut lists (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Zuschnittlisten (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Lengths:</source>
        <translation>Längen:</translation>
    </message>
    <message>
        <source>Add..</source>
        <translation>Hinzufügen..</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Open in calculator</source>
        <translation>Im Rechner öffnen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Notiz..</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Titel des Auftrags</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Joints</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Untitled job</source>
        <translation>Unbenannter Auftrag</translation>
    </message>
    <message>
        <source>%1[*] - Job list</source>
        <translation>%1[*] - Auftragsliste</translation>
    </message>
    <message>
        <source>Joint %1</source>
        <translation>Verbindung %1</translation>
    </message>
    <message>
        <source>Add joint</source>
        <translation>Verbindung hinzufügen</translation>
    </message>
    <message>
        <source>Name of the joint:</source>
        <translation>Name der Verbindung:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Note for %1:</source>
        <translation>Notiz zu %1:</translation>
    </message>
    <message>
        <source>A note holds at most 2,000 characters.</source>
        <translation>Eine Notiz fasst höchstens 2.000 Zeichen.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The job %1 has unsaved changes. Save them?</source>
        <translation>Der Auftrag %1 hat ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>%1

Discard the recovery copy?</source>
        <translation>%1

Möchten Sie die Wiederherstellungskopie verwerfen?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message numerus="yes">
        <source>A job with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Ein Auftrag mit %n Verbindung hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
            <numerusform>Ein Auftrag mit %n Verbindungen hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A job (%1) with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Ein Auftrag (%1) mit %n Verbindung hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
            <numerusform>Ein Auftrag (%1) mit %n Verbindungen hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job &quot;%1&quot; with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Der Auftrag &quot;%1&quot; mit %n Verbindung hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
            <numerusform>Der Auftrag &quot;%1&quot; mit %n Verbindungen hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job &quot;%1&quot; (%2) with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Der Auftrag &quot;%1&quot; (%2) mit %n Verbindung hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
            <numerusform>Der Auftrag &quot;%1&quot; (%2) mit %n Verbindungen hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>No recent jobs</source>
        <translation>Keine zuletzt geöffneten Aufträge</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>Open job..</source>
        <translation>Auftrag öffnen..</translation>
    </message>
    <message>
        <source>Recent jobs</source>
        <translation>Zuletzt geöffnete Aufträge</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Save job as..</source>
        <translation>Auftrag speichern unter..</translation>
    </message>
    <message>
        <source>Print job..</source>
        <translation>Auftrag drucken..</translation>
    </message>
    <message>
        <source>Export..</source>
        <translation>Exportieren..</translation>
    </message>
    <message>
        <source>Import cut list..</source>
        <translation>Zuschnittliste importieren..</translation>
    </message>
    <message>
        <source>Job list..</source>
        <translation>Auftragsliste..</translation>
    </message>
    <message>
        <source>There is no default printer currently selected.</source>
        <translation>Es ist kein Standarddrucker ausgewählt.</translation>
    </message>
    <message>
        <source>Print job</source>
        <translation>Auftrag drucken</translation>
    </message>
    <message>
        <source>Print a cut sheet for each joint after the table?</source>
        <translation>Möchten Sie nach der Tabelle für jede Verbindung ein Zuschnittblatt drucken?</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>Printer selected is not valid.</source>
        <translation>Der ausgewählte Drucker ist ungültig.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Export nach &quot;%1&quot; nicht möglich: %2.</translation>
    </message>
</context>
<context>
    <name>JobModel</name>
    <message>
        <source>TrueAngle</source>
        <translation>Wahrer Winkel</translation>
    </message>
    <message>
        <source>Miter1</source>
        <translation>Gehrung 1</translation>
    </message>
    <message>
        <source>Miter2</source>
        <translation>Gehrung 2</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Sägeblattneigung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>JobPrint</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>Date: %1    Lengths: %2    Joints: %3</source>
        <translation>Datum: %1    Längen: %2    Verbindungen: %3</translation>
    </message>
    <message>
        <source>The printer cannot be written to.</source>
        <translation>Auf den Drucker kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The job holds no joints.</source>
        <translation>Der Auftrag enthält keine Verbindungen.</translation>
    </message>
</context>
<context>
    <name>TCutSheet</name>
    <message>
        <source>Input data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <source>Result data</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Saw settings for a mitred joint</source>
        <translation>Sägeeinstellungen für eine Gehrungsverbindung</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Feet-inches to 1/16</source>
        <translation>Fuß und Zoll auf 1/16 Zoll</translation>
    </message>
    <message>
        <source>Feet-inches to 1/32</source>
        <translation>Fuß und Zoll auf 1/32 Zoll</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Rise in 12</source>
        <translation>Steigung auf 12</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Cut sheet</source>
        <translation>Zuschnittblatt</translation>
    </message>
    <message>
        <source>Miter: the miter gauge or miter saw table from a square cut; a negative miter turns the saw the other way. Bevel: the blade tilt from vertical, the same on both legs.</source>
        <translation>Gehrung: der Gehrungsanschlag oder der Tisch der Kappsäge, gemessen vom rechtwinkligen Schnitt; eine negative Gehrung dreht die Säge zur anderen Seite. Sägeblattneigung: die Neigung des Sägeblatts aus der Senkrechten, gleich für beide Schenkel.</translation>
    </message>
    <message>
        <source>Lengths:</source>
        <translation>Längen:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Drucken..</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Slopes:</source>
        <translation>Neigungen:</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Slopes</source>
        <translation>Neigungen</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Es ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>Joint: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>Längen: %1</translation>
    </message>
    <message>
        <source>Slopes: %1</source>
        <translation>Neigungen: %1</translation>
    </message>
</context>
</TS>
