<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>JobList</name>
    <message>
        <source>As entered</source>
        <translation>Som indtastet</translation>
    </message>
    <message>
        <source>Feet-inches to 1/16</source>
        <translation>Fod og tommer til 1/16 tomme</translation>
    </message>
    <message>
        <source>Feet-inches to 1/32</source>
        <translation>Fod og tommer til 1/32 tomme</translation>
    </message>
    <message>
        <source>Joint name</source>
        <translation>Samlingens navn</translation>
    </message>
    <message>
        <source>Job list</source>
        <translation>Opgaveliste</translation>
    </message>
    <message>
        <source>Vantrel jobs (*%1);;All files (*)</source>
        <translation>Vantrel-opgaver (*%1);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Åbn opgave</translation>
    </message>
    <message>
        <source>Save job as</source>
        <translation>Gem opgave som</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>CSV (*.csv);;TSV (*.tsv);;All files (*)</source>
        <translation>CSV (*.csv);;TSV (*.tsv);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Import cut list</source>
        <translation>Importér skæreliste</translation>
    </message>
    <message>
        <source>Cut lists (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Skærelister (*.csv *.tsv *.txt);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Lengths:</source>
        <translation>Længder:</translation>
    </message>
    <message>
        <source>Add..</source>
        <translation>Tilføj..</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Open in calculator</source>
        <translation>Åbn i regneren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliker</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Note..</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Opgavens titel</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Længder</translation>
    </message>
    <message>
        <source>Joints</source>
        <translation>Samlinger</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flyt</translation>
    </message>
    <message>
        <source>Untitled job</source>
        <translation>Unavngiven opgave</translation>
    </message>
    <message>
        <source>%1[*] - Job list</source>
        <translation>%1[*] - Opgaveliste</translation>
    </message>
    <message>
        <source>Joint %1</source>
        <translation>Samling %1</translation>
    </message>
    <message>
        <source>Add joint</source>
        <translation>Tilføj samling</translation>
    </message>
    <message>
        <source>Name of the joint:</source>
        <translation>Samlingens navn:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note for %1:</source>
        <translation>Note til %1:</translation>
    </message>
    <message>
        <source>A note holds at most 2,000 characters.</source>
        <translation>En note kan højst rumme 2.000 tegn.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The job %1 has unsaved changes. Save them?</source>
        <translation>Opgaven %1 har ændringer, der ikke er gemt. Vil du gemme dem?</translation>
    </message>
    <message>
        <source>%1

Discard the recovery copy?</source>
        <translation>%1

Vil du kassere gendannelseskopien?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message numerus="yes">
        <source>A job with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>En opgave med %n samling havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
            <numerusform>En opgave med %n samlinger havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A job (%1) with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>En opgave (%1) med %n samling havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
            <numerusform>En opgave (%1) med %n samlinger havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job &quot;%1&quot; with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Opgaven &quot;%1&quot; med %n samling havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
            <numerusform>Opgaven &quot;%1&quot; med %n samlinger havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job &quot;%1&quot; (%2) with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Opgaven &quot;%1&quot; (%2) med %n samling havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
            <numerusform>Opgaven &quot;%1&quot; (%2) med %n samlinger havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>No recent jobs</source>
        <translation>Ingen seneste opgaver</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Ny opgave</translation>
    </message>
    <message>
        <source>Open job..</source>
        <translation>Åbn opgave..</translation>
    </message>
    <message>
        <source>Recent jobs</source>
        <translation>Seneste opgaver</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Gem opgave</translation>
    </message>
    <message>
        <source>Save job as..</source>
        <translation>Gem opgave som..</translation>
    </message>
    <message>
        <source>Print job..</source>
        <translation>Udskriv opgave..</translation>
    </message>
    <message>
        <source>Export..</source>
        <translation>Eksportér..</translation>
    </message>
    <message>
        <source>Import cut list..</source>
        <translation>Importér skæreliste..</translation>
    </message>
    <message>
        <source>Job list..</source>
        <translation>Opgaveliste..</translation>
    </message>
    <message>
        <source>There is no default printer currently selected.</source>
        <translation>Der er ikke valgt nogen standardprinter.</translation>
    </message>
    <message>
        <source>Print job</source>
        <translation>Udskriv opgave</translation>
    </message>
    <message>
        <source>Print a cut sheet for each joint after the table?</source>
        <translation>Vil du udskrive en skæreseddel for hver samling efter tabellen?</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Skæreliste</translation>
    </message>
    <message>
        <source>Printer selected is not valid.</source>
        <translation>Den valgte printer er ikke gyldig.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Kan ikke eksportere til &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>JobModel</name>
    <message>
        <source>TrueAngle</source>
        <translation>Sand vinkel</translation>
    </message>
    <message>
        <source>Miter1</source>
        <translation>Geringsvinkel 1</translation>
    </message>
    <message>
        <source>Miter2</source>
        <translation>Geringsvinkel 2</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Klingehældning</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>JobPrint</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>side %1 af %2</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Skæreliste</translation>
    </message>
    <message>
        <source>Date: %1    Lengths: %2    Joints: %3</source>
        <translation>Dato: %1    Længder: %2    Samlinger: %3</translation>
    </message>
    <message>
        <source>The printer cannot be written to.</source>
        <translation>Der kan ikke skrives til printeren.</translation>
    </message>
    <message>
        <source>The job holds no joints.</source>
        <translation>Opgaven indeholder ingen samlinger.</translation>
    </message>
</context>
<context>
    <name>TCutSheet</name>
    <message>
        <source>Input data</source>
        <translation>Inddata</translation>
    </message>
    <message>
        <source>Result data</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Saw settings for a mitred joint</source>
        <translation>Savindstillinger for en geringssamling</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Feet-inches to 1/16</source>
        <translation>Fod og tommer til 1/16 tomme</translation>
    </message>
    <message>
        <source>Feet-inches to 1/32</source>
        <translation>Fod og tommer til 1/32 tomme</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grader</translation>
    </message>
    <message>
        <source>Rise in 12</source>
        <translation>Stigning på 12</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Cut sheet</source>
        <translation>Skæreseddel</translation>
    </message>
    <message>
        <source>Miter: the miter gauge or miter saw table from a square cut; a negative miter turns the saw the other way. Bevel: the blade tilt from vertical, the same on both legs.</source>
        <translation>Geringsvinkel: geringsanslaget eller kapsavens bord regnet fra et vinkelret snit; en negativ geringsvinkel drejer saven den anden vej. Klingehældning: klingens hældning fra lodret, den samme på begge sider.</translation>
    </message>
    <message>
        <source>Lengths:</source>
        <translation>Længder:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Udskriv..</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Slopes:</source>
        <translation>Hældninger:</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Længder</translation>
    </message>
    <message>
        <source>Slopes</source>
        <translation>Hældninger</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Der er ikke valgt nogen standardprinter</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Den valgte printer er ikke gyldig</translation>
    </message>
    <message>
        <source>Joint: %1</source>
        <translation>Samling: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Dato: %1</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>Længder: %1</translation>
    </message>
    <message>
        <source>Slopes: %1</source>
        <translation>Hældninger: %1</translation>
    </message>
</context>
</TS>
