<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en almindelig fil</translation>
    </message>
</context>
<context>
    <name>CutList</name>
    <message>
        <source>A line must hold four field texts (A b a1 a2); this one holds %1.</source>
        <translation>En linje skal indeholde fire felttekster (A b a1 a2); denne indeholder %1.</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>Kan ikke importere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linje %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Den er ikke UTF-8-tekst.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linje %1: %2</translation>
    </message>
    <message>
        <source>it holds more than %1 joints.</source>
        <translation>filen indeholder mere end %1 samlinger.</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; could not be read; its joint was not added:</source>
        <translation>Linje %1 i &quot;%2&quot; kunne ikke læses; dens samling blev ikke tilføjet:</translation>
    </message>
    <message>
        <source>Lines %1 of &quot;%2&quot; could not be read; their joints were not added:</source>
        <translation>Linjerne %1 i &quot;%2&quot; kunne ikke læses; deres samlinger blev ikke tilføjet:</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <translation>(og %1 flere)</translation>
    </message>
    <message>
        <source>it holds no joints.</source>
        <translation>filen indeholder ingen samlinger.</translation>
    </message>
    <message>
        <source>the header on line %1 names no column &quot;%2&quot; (it needs A, b, a1 and a2).</source>
        <translation>overskriften på linje %1 nævner ingen kolonne &quot;%2&quot; (den skal have A, b, a1 og a2).</translation>
    </message>
    <message>
        <source>A quoted cell is not closed before the end of the file.</source>
        <translation>En celle i anførselstegn lukkes ikke før filens slutning.</translation>
    </message>
    <message>
        <source>It holds %1 cells; the header&apos;s columns need %2.</source>
        <translation>Den indeholder %1 celler; overskriftens kolonner kræver %2.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>det er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes.</source>
        <translation>filen er større end %1 byte.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between line numbers in a list: &quot;3, 5 and 8&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last line number in a list: &quot;3, 5 and 8&quot;</extracomment>
        <translation> og </translation>
    </message>
</context>
<context>
    <name>FieldReading</name>
    <message>
        <source>Angle A (degrees)</source>
        <translation>Vinkel A (grader)</translation>
    </message>
    <message>
        <source>Height b</source>
        <translation>Højde b</translation>
    </message>
    <message>
        <source>Leg 1: Depth a</source>
        <translation>Side 1: Dybde a</translation>
    </message>
    <message>
        <source>Leg 2: Depth a</source>
        <translation>Side 2: Dybde a</translation>
    </message>
    <message>
        <source>You must enter a number in %1 (Vantrel cannot read &quot;%2&quot;).</source>
        <translation>Du skal indtaste et tal i %1 (Vantrel kan ikke læse &quot;%2&quot;).</translation>
    </message>
</context>
<context>
    <name>FieldRules</name>
    <message>
        <source>You must enter a valid angle (1-179 degrees).</source>
        <translation>Du skal indtaste en gyldig vinkel (1-179 grader).</translation>
    </message>
    <message>
        <source>You must enter a valid height (&gt;0).</source>
        <translation>Du skal indtaste en gyldig højde (&gt;0).</translation>
    </message>
    <message>
        <source>You must enter a valid depth (&gt;0).</source>
        <translation>Du skal indtaste en gyldig dybde (&gt;0).</translation>
    </message>
    <message>
        <source>You must enter valid data in all four fields.</source>
        <translation>Du skal indtaste gyldige data i alle fire felter.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>Angle A (degrees)</source>
        <translation>Vinkel A (grader)</translation>
    </message>
    <message>
        <source>Height b</source>
        <translation>Højde b</translation>
    </message>
    <message>
        <source>Leg 1: Depth a</source>
        <translation>Side 1: Dybde a</translation>
    </message>
    <message>
        <source>Leg 2: Depth a</source>
        <translation>Side 2: Dybde a</translation>
    </message>
    <message>
        <source>Leg 1: Angle B</source>
        <translation>Side 1: Hældningsvinkel B</translation>
    </message>
    <message>
        <source>Leg 1: Angle C</source>
        <translation>Side 1: Skærevinkel C</translation>
    </message>
    <message>
        <source>Leg 1: Materialwidth d</source>
        <translation>Side 1: Materialebredde d</translation>
    </message>
    <message>
        <source>Leg 2: Angle B</source>
        <translation>Side 2: Hældningsvinkel B</translation>
    </message>
    <message>
        <source>Leg 2: Angle C</source>
        <translation>Side 2: Skærevinkel C</translation>
    </message>
    <message>
        <source>Leg 2: Materialwidth d</source>
        <translation>Side 2: Materialebredde d</translation>
    </message>
    <message>
        <source>Connectionlength c</source>
        <translation>Samlingslængde c</translation>
    </message>
    <message>
        <source>True connectionangle</source>
        <translation>Sand samlingsvinkel</translation>
    </message>
    <message>
        <source>Leg 1: Miter</source>
        <translation>Side 1: Geringsvinkel</translation>
    </message>
    <message>
        <source>Leg 2: Miter</source>
        <translation>Side 2: Geringsvinkel</translation>
    </message>
    <message>
        <source>Bevel, both legs</source>
        <translation>Klingehældning, begge sider</translation>
    </message>
</context>
<context>
    <name>FloatFault</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ugyldig kommatalsoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Kommatalsdivision med nul</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Kommatalsoverløb</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>Cannot open job &quot;%1&quot;: %2</source>
        <translation>Kan ikke åbne opgaven &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB.</source>
        <translation>filen er større end %1 MiB.</translation>
    </message>
    <message>
        <source>Cannot save job &quot;%1&quot;: %2</source>
        <translation>Kan ikke gemme opgaven &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it holds more than %1 joints.</source>
        <translation>opgaven indeholder mere end %1 samlinger.</translation>
    </message>
    <message>
        <source>&quot;lengths&quot; must be &quot;decimal&quot;, &quot;inch16&quot; or &quot;inch32&quot;.</source>
        <translation>&quot;lengths&quot; skal være &quot;decimal&quot;, &quot;inch16&quot; eller &quot;inch32&quot;.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text.</source>
        <translation>%1 er ikke UTF-8-tekst.</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2).</source>
        <translation>%1 indeholder et kontroltegn (%2).</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 er længere end %2 tegn.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>titlen</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>navnet</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>noten</translation>
    </message>
    <message>
        <source>joint %1: %2</source>
        <translation>samling %1: %2</translation>
    </message>
    <message>
        <source>joint %1 (&quot;%2&quot;): %3</source>
        <translation>samling %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>joint %1 must be an object.</source>
        <translation>samling %1 skal være et objekt.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice.</source>
        <translation>nøglen &quot;%1&quot; er angivet to gange.</translation>
    </message>
    <message>
        <source>a number in it is too large (line %1, column %2).</source>
        <translation>et tal i filen er for stort (linje %1, kolonne %2).</translation>
    </message>
    <message>
        <source>the file ends before the job does (it may be cut short).</source>
        <translation>filen slutter før opgaven (den er måske afkortet).</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1, column %2).</source>
        <translation>filen er ikke gyldig JSON (linje %1, kolonne %2).</translation>
    </message>
    <message>
        <source>it is not a Vantrel job (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>filen er ikke en Vantrel-opgave (&quot;format&quot; skal være &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing.</source>
        <translation>&quot;version&quot; mangler.</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number from 1 on.</source>
        <translation>&quot;version&quot; skal være et helt tal fra 1 og op.</translation>
    </message>
    <message>
        <source>it was written by a newer Vantrel (job version %1); this Vantrel reads job version %2.</source>
        <translation>filen er skrevet af en nyere Vantrel (opgaveversion %1); denne Vantrel læser opgaveversion %2.</translation>
    </message>
    <message>
        <source>&quot;title&quot; must be text.</source>
        <translation>&quot;title&quot; skal være tekst.</translation>
    </message>
    <message>
        <source>&quot;joints&quot; must be an array.</source>
        <translation>&quot;joints&quot; skal være et array.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text.</source>
        <translation>&quot;%1&quot; skal være tekst.</translation>
    </message>
    <message>
        <source>it nests values deeper than %1 levels.</source>
        <translation>filen indlejrer værdier dybere end %1 niveauer.</translation>
    </message>
    <message>
        <source>&quot;joints&quot; is missing.</source>
        <translation>&quot;joints&quot; mangler.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; mangler.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>filen er tom.</translation>
    </message>
    <message>
        <source>it holds a NUL byte (line %1, column %2): it is not a job file.</source>
        <translation>filen indeholder en NUL-byte (linje %1, kolonne %2): den er ikke en opgavefil.</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (line %1, column %2).</source>
        <translation>filen er ikke UTF-8-tekst (linje %1, kolonne %2).</translation>
    </message>
    <message>
        <source>it is a folder, not a job file.</source>
        <translation>det er en mappe, ikke en opgavefil.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>det er ikke en almindelig fil.</translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>TAB</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>linjeskift</translation>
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
        <translation>Kan ikke skrive gendannelseskopien &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove the recovery copy &quot;%1&quot;: %2</source>
        <translation>Kan ikke fjerne gendannelseskopien &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write the recovery copy: there is no home folder.</source>
        <translation>Kan ikke skrive gendannelseskopien: der er ingen hjemmemappe.</translation>
    </message>
</context>
<context>
    <name>Slope</name>
    <message>
        <source>You must enter a valid slope (0-90 degrees, or rise:run or percent above 0).</source>
        <translation>Du skal indtaste en gyldig hældning (0-90 grader, eller stigning:længde eller procent over 0).</translation>
    </message>
</context>
</TS>
