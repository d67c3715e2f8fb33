<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Art</name>
    <message>
        <source>MEMORY</source>
        <translation>SPEICHER</translation>
    </message>
    <message>
        <source>CONTROL UNIT</source>
        <translation>STEUERWERK</translation>
    </message>
    <message>
        <source>ARITHMETIC LOGIC UNIT</source>
        <translation>RECHENWERK</translation>
    </message>
    <message>
        <source>Address Bus</source>
        <translation>Adressbus</translation>
    </message>
    <message>
        <source>Data Bus</source>
        <translation>Datenbus</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Befehls-</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>register</translation>
    </message>
    <message>
        <source>Prg. Counter</source>
        <translation>Befehlszähler</translation>
    </message>
    <message>
        <source>Micro</source>
        <translation>Mikro-</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Akkumulator</translation>
    </message>
    <message>
        <source>A microprogrammed computer to explore</source>
        <translation>Ein mikroprogrammierter Rechner zum Erkunden</translation>
    </message>
</context>
<context>
    <name>CheckWords</name>
    <message>
        <source>cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>acc</source>
        <translation>acc</translation>
    </message>
    <message>
        <source>pc</source>
        <translation>pc</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>failed: a checked value differs</source>
        <translation>nicht bestanden: ein geprüfter Wert weicht ab</translation>
    </message>
    <message>
        <source>failed: step limit, %1</source>
        <translation>nicht bestanden: Schrittgrenze, %1</translation>
    </message>
    <message>
        <source>failed: micro code error, %1</source>
        <translation>nicht bestanden: Mikrocode-Fehler, %1</translation>
    </message>
    <message>
        <source>failed: not run, %1</source>
        <translation>nicht bestanden: nicht ausgeführt, %1</translation>
    </message>
    <message>
        <source>Minzel mode</source>
        <translation>Minzel-Modus</translation>
    </message>
    <message>
        <source>Tobrin mode</source>
        <translation>Tobrin-Modus</translation>
    </message>
    <message>
        <source>Checked: the micro code set in the window, on the exercise&apos;s programs.</source>
        <translation>Geprüft: der Mikrocode-Satz im Fenster, mit den Programmen der Aufgabe.</translation>
    </message>
    <message>
        <source>Checked: the program in the window.</source>
        <translation>Geprüft: das Programm im Fenster.</translation>
    </message>
    <message>
        <source>The exercise runs in %1; the window is in %2.</source>
        <translation>Die Aufgabe läuft im %1; das Fenster ist im %2.</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>Nicht geprüft: %1</translation>
    </message>
    <message>
        <source>%1 of %2 cases passed, %3 of %4 points.</source>
        <translation>%1 von %2 Testfällen bestanden, %3 von %4 Punkten.</translation>
    </message>
    <message>
        <source>1 hidden case not shown.</source>
        <translation>1 verdeckter Testfall wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>%1 hidden cases not shown.</source>
        <translation>%1 verdeckte Testfälle werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>not halted</source>
        <translation>nicht angehalten</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>The exercise cannot be used.

%1</source>
        <translation>Die Aufgabe kann nicht verwendet werden.

%1</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Testfall</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Got</source>
        <translation>Erhalten</translation>
    </message>
    <message>
        <source>The program ran on the exercise&apos;s micro code, as it does when the class is graded; the micro code in the window differs from it.</source>
        <translation>Das Programm lief auf dem Mikrocode der Aufgabe, wie bei der Bewertung der Klasse; der Mikrocode im Fenster weicht davon ab.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checking the program: %1 of %2 cases done.</source>
        <translation>Das Programm wird geprüft: %1 von %2 Testfällen fertig.</translation>
    </message>
    <message>
        <source>micro-operations</source>
        <translation>Mikrooperationen</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>micro-operations of a recorded instruction</source>
        <translation>Mikrooperationen eines aufgezeichneten Befehls</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>failed: took more than its limit</source>
        <translation>nicht bestanden: mehr gebraucht als erlaubt</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>End Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Tobrin micro code</source>
        <translation>Tobrin-Mikrocode</translation>
    </message>
    <message>
        <source>Tobrin instruction names</source>
        <translation>Tobrin-Befehlsnamen</translation>
    </message>
    <message>
        <source>Tobrin RAM file</source>
        <translation>Tobrin-RAM-Datei</translation>
    </message>
    <message>
        <source>Minzel instructions in Tobrin format</source>
        <translation>Minzel-Befehle im Tobrin-Format</translation>
    </message>
    <message>
        <source>Minzel machine program</source>
        <translation>Minzel-Maschinenprogramm</translation>
    </message>
</context>
<context>
    <name>InstructionSetWindow</name>
    <message>
        <source>%1 micro-operations, up to &quot;ins-&gt;mc&quot;</source>
        <translation>%1 Mikrooperationen, bis einschließlich &quot;ins-&gt;mc&quot;</translation>
    </message>
    <message>
        <source>%1 micro-operations, returning to 000 with &quot;mc:=0&quot; before any &quot;ins-&gt;mc&quot;</source>
        <translation>%1 Mikrooperationen, kehrt mit &quot;mc:=0&quot; vor jedem &quot;ins-&gt;mc&quot; nach 000 zurück</translation>
    </message>
    <message>
        <source>%1 micro-operations, running past address 199</source>
        <translation>%1 Mikrooperationen, läuft über Adresse 199 hinaus</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Befehlssatz</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Micro-operation</source>
        <translation>Mikrooperation</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Instruction set</source>
        <translation>Befehlssatz</translation>
    </message>
    <message>
        <source>Each instruction with its code, its name and how many micro-operations it takes with the fetch, then its micro-operations in the order they run</source>
        <translation>Jeder Befehl mit seinem Code, seinem Namen und der Zahl der Mikrooperationen, die er mit der Holphase braucht, dann seine Mikrooperationen in der Reihenfolge, in der sie laufen</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>Holphase</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>RAM Address</source>
        <translation>RAM-Adresse</translation>
    </message>
    <message>
        <source>The RAM address the address bus selects</source>
        <translation>Die RAM-Adresse, die der Adressbus auswählt</translation>
    </message>
    <message>
        <source>RAM Data</source>
        <translation>RAM-Daten</translation>
    </message>
    <message>
        <source>The RAM cell the address bus selects</source>
        <translation>Die RAM-Zelle, die der Adressbus auswählt</translation>
    </message>
    <message>
        <source>Address Bus</source>
        <translation>Adressbus</translation>
    </message>
    <message>
        <source>The value on the address bus</source>
        <translation>Der Wert auf dem Adressbus</translation>
    </message>
    <message>
        <source>Data Bus</source>
        <translation>Datenbus</translation>
    </message>
    <message>
        <source>The value on the data bus</source>
        <translation>Der Wert auf dem Datenbus</translation>
    </message>
    <message>
        <source>Instruction Register Operation</source>
        <translation>Befehlsregister, Operationsteil</translation>
    </message>
    <message>
        <source>The operation code in the instruction register</source>
        <translation>Der Operationscode im Befehlsregister</translation>
    </message>
    <message>
        <source>Instruction Register Address</source>
        <translation>Befehlsregister, Adressteil</translation>
    </message>
    <message>
        <source>The address part of the instruction register</source>
        <translation>Der Adressteil des Befehlsregisters</translation>
    </message>
    <message>
        <source>Program Counter</source>
        <translation>Befehlszähler</translation>
    </message>
    <message>
        <source>The address of the next instruction</source>
        <translation>Die Adresse des nächsten Befehls</translation>
    </message>
    <message>
        <source>Micro Program Counter Operation</source>
        <translation>Mikroprogrammzähler, Operation</translation>
    </message>
    <message>
        <source>The operation whose micro program runs</source>
        <translation>Die Operation, deren Mikroprogramm läuft</translation>
    </message>
    <message>
        <source>Micro Program Counter Step</source>
        <translation>Mikroprogrammzähler, Schritt</translation>
    </message>
    <message>
        <source>The step within the operation&apos;s micro program</source>
        <translation>Der Schritt im Mikroprogramm der Operation</translation>
    </message>
    <message>
        <source>Current Micro-Operation</source>
        <translation>Aktuelle Mikrooperation</translation>
    </message>
    <message>
        <source>The micro-operation at the micro program counter</source>
        <translation>Die Mikrooperation, auf die der Mikroprogrammzähler zeigt</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Akkumulator</translation>
    </message>
    <message>
        <source>The value in the accumulator of the ALU</source>
        <translation>Der Wert im Akkumulator der ALU</translation>
    </message>
    <message>
        <source>Minzel Mode</source>
        <translation>Minzel-Modus</translation>
    </message>
    <message>
        <source>Set Address Bus</source>
        <translation>Adressbus setzen</translation>
    </message>
    <message>
        <source>Puts the value typed beside it on the address bus</source>
        <translation>Legt den daneben eingegebenen Wert auf den Adressbus</translation>
    </message>
    <message>
        <source>Set Data Bus</source>
        <translation>Datenbus setzen</translation>
    </message>
    <message>
        <source>Puts the value typed beside it on the data bus</source>
        <translation>Legt den daneben eingegebenen Wert auf den Datenbus</translation>
    </message>
    <message>
        <source>Set Address Bus value</source>
        <translation>Wert für „Adressbus setzen“</translation>
    </message>
    <message>
        <source>The value Set Address Bus puts on the address bus</source>
        <translation>Der Wert, den „Adressbus setzen“ auf den Adressbus legt</translation>
    </message>
    <message>
        <source>Set Data Bus value</source>
        <translation>Wert für „Datenbus setzen“</translation>
    </message>
    <message>
        <source>The value Set Data Bus puts on the data bus</source>
        <translation>Der Wert, den „Datenbus setzen“ auf den Datenbus legt</translation>
    </message>
    <message>
        <source>Address|High|Low|Assembler|Operand</source>
        <translation>Adresse|Höherwertiger Teil|Niederwertiger Teil|Assembler|Operand</translation>
    </message>
    <message>
        <source>Program (RAM)</source>
        <translation>Programm (RAM)</translation>
    </message>
    <message>
        <source>The RAM as a program, one row per address</source>
        <translation>Der RAM als Programm, eine Zeile je Adresse</translation>
    </message>
    <message>
        <source>Address|Micro-Operation</source>
        <translation>Adresse|Mikrooperation</translation>
    </message>
    <message>
        <source>Micro Program Memory</source>
        <translation>Mikroprogrammspeicher</translation>
    </message>
    <message>
        <source>The micro program, one micro-operation per row</source>
        <translation>Das Mikroprogramm, eine Mikrooperation je Zeile</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>The RAM, run and micro code buttons</source>
        <translation>Die Schaltflächen für RAM, Ausführung und Mikrocode</translation>
    </message>
    <message>
        <source>Data (RAM)</source>
        <translation>Daten (RAM)</translation>
    </message>
    <message>
        <source>The RAM as data, one row per address</source>
        <translation>Der RAM als Daten, eine Zeile je Adresse</translation>
    </message>
    <message>
        <source>Control Unit</source>
        <translation>Steuerwerk</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Macro Code</source>
        <translation>Makrocode</translation>
    </message>
    <message>
        <source>Show Control Unit</source>
        <translation>Steuerwerk anzeigen</translation>
    </message>
    <message>
        <source>Shows or covers the control unit</source>
        <translation>Zeigt oder verdeckt das Steuerwerk</translation>
    </message>
    <message>
        <source>Control Unit shown</source>
        <translation>Steuerwerk angezeigt</translation>
    </message>
    <message>
        <source>Checked while the control unit is shown</source>
        <translation>Angehakt, solange das Steuerwerk angezeigt wird</translation>
    </message>
    <message>
        <source>Micro Code</source>
        <translation>Mikrocode</translation>
    </message>
    <message>
        <source>Options (Tobrin/Minzel Mode)</source>
        <translation>Optionen (Tobrin-/Minzel-Modus)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Chooses between Tobrin and Minzel mode</source>
        <translation>Wählt zwischen Tobrin- und Minzel-Modus</translation>
    </message>
    <message>
        <source>New RAM</source>
        <translation>Neuer RAM</translation>
    </message>
    <message>
        <source>Empties the RAM</source>
        <translation>Leert den RAM</translation>
    </message>
    <message>
        <source>Open RAM</source>
        <translation>RAM öffnen</translation>
    </message>
    <message>
        <source>Reads a program into the RAM from a file</source>
        <translation>Liest ein Programm aus einer Datei in den RAM</translation>
    </message>
    <message>
        <source>Save RAM as Tobrin File</source>
        <translation>RAM als Tobrin-Datei speichern</translation>
    </message>
    <message>
        <source>Writes the RAM to a Tobrin file</source>
        <translation>Schreibt den RAM in eine Tobrin-Datei</translation>
    </message>
    <message>
        <source>Export RAM as Minzel File</source>
        <translation>RAM als Minzel-Datei exportieren</translation>
    </message>
    <message>
        <source>Writes the RAM to a Minzel file</source>
        <translation>Schreibt den RAM in eine Minzel-Datei</translation>
    </message>
    <message>
        <source>One Macro Step</source>
        <translation>Ein Makroschritt</translation>
    </message>
    <message>
        <source>Runs the next instruction</source>
        <translation>Führt den nächsten Befehl aus</translation>
    </message>
    <message>
        <source>Run Macro Code</source>
        <translation>Makrocode ausführen</translation>
    </message>
    <message>
        <source>Runs the program until it stops or is paused</source>
        <translation>Führt das Programm aus, bis es stoppt oder pausiert wird</translation>
    </message>
    <message>
        <source>Run Speed</source>
        <translation>Ausführungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>How fast Run Macro Code steps</source>
        <translation>Wie schnell „Makrocode ausführen“ die Makroschritte ausführt</translation>
    </message>
    <message>
        <source>Pause Running</source>
        <translation>Ausführung pausieren</translation>
    </message>
    <message>
        <source>Pauses a running program</source>
        <translation>Pausiert ein laufendes Programm</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Stops a run and resets the registers</source>
        <translation>Beendet einen Lauf und setzt die Register zurück</translation>
    </message>
    <message>
        <source>Open Micro Program Memory</source>
        <translation>Mikroprogrammspeicher öffnen</translation>
    </message>
    <message>
        <source>Reads a micro program from a file</source>
        <translation>Liest ein Mikroprogramm aus einer Datei</translation>
    </message>
    <message>
        <source>Save Micro Program</source>
        <translation>Mikroprogramm speichern</translation>
    </message>
    <message>
        <source>Writes the micro program to a file</source>
        <translation>Schreibt das Mikroprogramm in eine Datei</translation>
    </message>
    <message>
        <source>One Micro Step</source>
        <translation>Ein Mikroschritt</translation>
    </message>
    <message>
        <source>Runs the next micro-operation</source>
        <translation>Führt die nächste Mikrooperation aus</translation>
    </message>
    <message>
        <source>Record Macro</source>
        <translation>Makro aufzeichnen</translation>
    </message>
    <message>
        <source>Records clicked micro-operations as a new macro</source>
        <translation>Zeichnet angeklickte Mikrooperationen als neues Makro auf</translation>
    </message>
    <message>
        <source>Address in Micro Program Memomry for the new Macro</source>
        <translation>Adresse im Mikroprogrammspeicher für das neue Makro</translation>
    </message>
    <message>
        <source>Address of the new Macro</source>
        <translation>Adresse des neuen Makros</translation>
    </message>
    <message>
        <source>Where in the micro program memory the recorded macro goes</source>
        <translation>Wohin im Mikroprogrammspeicher das aufgezeichnete Makro kommt</translation>
    </message>
    <message>
        <source>Name for the new Macro</source>
        <translation>Name für das neue Makro</translation>
    </message>
    <message>
        <source>Name of the new Macro</source>
        <translation>Name des neuen Makros</translation>
    </message>
    <message>
        <source>The name the recorded macro is given</source>
        <translation>Der Name, den das aufgezeichnete Makro erhält</translation>
    </message>
    <message>
        <source>to</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>Runs the micro-operation %1 once</source>
        <translation>Führt die Mikrooperation %1 einmal aus</translation>
    </message>
    <message>
        <source>Data Bus -&gt; RAM</source>
        <translation>Datenbus -&gt; RAM</translation>
    </message>
    <message>
        <source>RAM -&gt; Data Bus</source>
        <translation>RAM -&gt; Datenbus</translation>
    </message>
    <message>
        <source>Data Bus -&gt; Command Register</source>
        <translation>Datenbus -&gt; Befehlsregister</translation>
    </message>
    <message>
        <source>Command Register -&gt; Address Bus</source>
        <translation>Befehlsregister -&gt; Adressbus</translation>
    </message>
    <message>
        <source>Command Operation Code sets Micro Program Counter</source>
        <translation>Operationscode des Befehls setzt den Mikroprogrammzähler</translation>
    </message>
    <message>
        <source>Reset Micro Program Counter</source>
        <translation>Mikroprogrammzähler zurücksetzen</translation>
    </message>
    <message>
        <source>Program Counter -&gt;Address Bus</source>
        <translation>Befehlszähler -&gt; Adressbus</translation>
    </message>
    <message>
        <source>Increment Program Counter</source>
        <translation>Befehlszähler erhöhen</translation>
    </message>
    <message>
        <source>Increment Program Counter if ALU=0</source>
        <translation>Befehlszähler erhöhen, wenn ALU=0</translation>
    </message>
    <message>
        <source>Command Operand -&gt; Program Counter</source>
        <translation>Operand des Befehls -&gt; Befehlszähler</translation>
    </message>
    <message>
        <source>Reset ALU</source>
        <translation>ALU auf null setzen</translation>
    </message>
    <message>
        <source>Add Data Bus to ALU</source>
        <translation>Datenbus zur ALU addieren</translation>
    </message>
    <message>
        <source>Subtract Data Bus from ALU</source>
        <translation>Datenbus von der ALU subtrahieren</translation>
    </message>
    <message>
        <source>ALU -&gt; Data Bus</source>
        <translation>ALU -&gt; Datenbus</translation>
    </message>
    <message>
        <source>Increment ALU</source>
        <translation>ALU erhöhen</translation>
    </message>
    <message>
        <source>Decrement ALU</source>
        <translation>ALU vermindern</translation>
    </message>
    <message>
        <source>Data Bus -&gt; ALU</source>
        <translation>Datenbus -&gt; ALU</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New RAM</source>
        <translation>&amp;Neuer RAM</translation>
    </message>
    <message>
        <source>&amp;Open RAM…</source>
        <translation>RAM ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save RAM as Tobrin File…</source>
        <translation>RAM als Tobrin-Datei &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Export RAM as Minzel File…</source>
        <translation>RAM als Minzel-Datei &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Check Program…</source>
        <translation>Programm &amp;prüfen…</translation>
    </message>
    <message>
        <source>O&amp;ptions (Tobrin/Minzel Mode)…</source>
        <translation>&amp;Optionen (Tobrin-/Minzel-Modus)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Aus&amp;führen</translation>
    </message>
    <message>
        <source>One &amp;Macro Step</source>
        <translation>Ein &amp;Makroschritt</translation>
    </message>
    <message>
        <source>&amp;Run Macro Code</source>
        <translation>Makrocode &amp;ausführen</translation>
    </message>
    <message>
        <source>&amp;Pause Running</source>
        <translation>Ausführung &amp;pausieren</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>&amp;Schritt zurück</translation>
    </message>
    <message>
        <source>Macro Step Bac&amp;k</source>
        <translation>Ma&amp;kroschritt zurück</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Toggle Breakpoint</source>
        <translation>&amp;Haltepunkt umschalten</translation>
    </message>
    <message>
        <source>&amp;Micro Code</source>
        <translation>&amp;Mikrocode</translation>
    </message>
    <message>
        <source>&amp;Open Micro Program Memory…</source>
        <translation>Mikroprogrammspeicher ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Micro Program…</source>
        <translation>Mikroprogramm &amp;speichern…</translation>
    </message>
    <message>
        <source>One &amp;Micro Step</source>
        <translation>Ein &amp;Mikroschritt</translation>
    </message>
    <message>
        <source>&amp;Record Macro</source>
        <translation>Makro &amp;aufzeichnen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;Control Unit</source>
        <translation>S&amp;teuerwerk anzeigen</translation>
    </message>
    <message>
        <source>&amp;Timeline…</source>
        <translation>&amp;Zeitleiste…</translation>
    </message>
    <message>
        <source>&amp;Narration Line</source>
        <translation>&amp;Erläuterungszeile</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reference</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Tobrin</source>
        <translation>Ü&amp;ber Tobrin</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation>&amp;Präsentation</translation>
    </message>
    <message>
        <source> (also %1)</source>
        <translation> (auch %1)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;Instruction Set</source>
        <translation>Befehls&amp;satz</translation>
    </message>
    <message>
        <source>Co&amp;unts Line</source>
        <translation>Zäh&amp;lzeile</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a valid integer.</source>
        <translation>%1 ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>%1 is not a valid integer; it holds a NUL byte (\0), so this may not be a text file.</source>
        <translation>%1 ist keine gültige ganze Zahl; darin steht ein NUL-Byte (\0), vielleicht ist dies also keine Textdatei.</translation>
    </message>
    <message>
        <source>an empty line is not a valid integer.</source>
        <translation>eine leere Zeile ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>%1 is too long to be read as a number.</source>
        <translation>%1 ist zu lang, um als Zahl gelesen zu werden.</translation>
    </message>
    <message>
        <source>%1 is too small to be read as a number.</source>
        <translation>%1 ist zu klein, um als Zahl gelesen zu werden.</translation>
    </message>
    <message>
        <source>%1 is too large to be read as a number.</source>
        <translation>%1 ist zu groß, um als Zahl gelesen zu werden.</translation>
    </message>
    <message>
        <source>%1 is outside the range of a memory cell (0 to %2).</source>
        <translation>%1 liegt außerhalb des Wertebereichs einer Speicherzelle (0 bis %2).</translation>
    </message>
    <message>
        <source>the file ends before this line; a RAM file has %1 lines.</source>
        <translation>die Datei endet vor dieser Zeile; eine RAM-Datei hat %1 Zeilen.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: there is not enough memory</source>
        <translation>%1 kann nicht gelesen werden: nicht genügend Speicher</translation>
    </message>
    <message>
        <source>%1 looks like UTF-16 text (&quot;Unicode&quot;); save it as plain text (ANSI or UTF-8) and open it again.</source>
        <translation>%1 sieht nach UTF-16-Text aus (&quot;Unicode&quot;); speichern Sie die Datei als reinen Text (ANSI oder UTF-8) und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Program ist too long to fit Minzel architecture (i.e. &gt;64 Bytes)</source>
        <translation>Das Programm ist zu lang für die Minzel-Architektur (d. h. &gt;64 Bytes)</translation>
    </message>
    <message>
        <source>Too large numbers (i.e.&gt;255) or addresses out of range (i.e.&gt;63)</source>
        <translation>Zu große Zahlen (d. h. &gt;255) oder Adressen außerhalb des Bereichs (d. h. &gt;63)</translation>
    </message>
    <message>
        <source>Only Programs in Minzel Mode can be exported to Minzel files</source>
        <translation>Nur Programme im Minzel-Modus können in Minzel-Dateien exportiert werden</translation>
    </message>
    <message>
        <source>Standard micro codes are protected.</source>
        <translation>Die Standard-Mikrocodes sind geschützt.</translation>
    </message>
    <message>
        <source>Tobrin has reached the end of the program.</source>
        <translation>Tobrin hat das Ende des Programms erreicht.</translation>
    </message>
    <message>
        <source>The micro code ran past the end of the micro program memory (address 199) without returning to 000 with &quot;mc:=0&quot;. The micro program counter was set back to 000 and running was stopped.</source>
        <translation>Der Mikrocode ist über das Ende des Mikroprogrammspeichers (Adresse 199) hinausgelaufen, ohne mit &quot;mc:=0&quot; zu 000 zurückzukehren. Der Mikroprogrammzähler wurde auf 000 zurückgesetzt und die Ausführung gestoppt.</translation>
    </message>
    <message>
        <source>The micro code did not return to 000 within 10000 micro-operations, so this instruction never ends (does it miss &quot;mc:=0&quot;, or restart itself with &quot;ins-&gt;mc&quot;?). The micro program counter was set back to 000 and running was stopped.</source>
        <translation>Der Mikrocode ist nicht innerhalb von 10000 Mikrooperationen zu 000 zurückgekehrt, dieser Befehl endet also nie (fehlt &quot;mc:=0&quot;, oder startet er sich mit &quot;ins-&gt;mc&quot; selbst neu?). Der Mikroprogrammzähler wurde auf 000 zurückgesetzt und die Ausführung gestoppt.</translation>
    </message>
    <message>
        <source>The micro program memory is full: address 199 was the last one. The micro-operation was executed but not recorded, and recording has ended.</source>
        <translation>Der Mikroprogrammspeicher ist voll: Adresse 199 war die letzte. Die Mikrooperation wurde ausgeführt, aber nicht aufgezeichnet, und die Aufzeichnung ist beendet.</translation>
    </message>
    <message>
        <source>ab %1 → %2</source>
        <translation>ab %1 → %2</translation>
    </message>
    <message>
        <source>db %1 → %2</source>
        <translation>db %1 → %2</translation>
    </message>
    <message>
        <source>ins %1 → %2</source>
        <translation>ins %1 → %2</translation>
    </message>
    <message>
        <source>pc %1 → %2</source>
        <translation>pc %1 → %2</translation>
    </message>
    <message>
        <source>mpc %1 → %2</source>
        <translation>mpc %1 → %2</translation>
    </message>
    <message>
        <source>acc %1 → %2</source>
        <translation>acc %1 → %2</translation>
    </message>
    <message>
        <source>RAM %1: %2 → %3</source>
        <translation>RAM %1: %2 → %3</translation>
    </message>
    <message>
        <source>mpm %1: %2 → %3</source>
        <translation>mpm %1: %2 → %3</translation>
    </message>
    <message>
        <source>name %1: &quot;%2&quot; → &quot;%3&quot;</source>
        <translation>Name %1: &quot;%2&quot; → &quot;%3&quot;</translation>
    </message>
    <message>
        <source>instruction mark %1 → %2</source>
        <translation>Befehlsmarkierung %1 → %2</translation>
    </message>
    <message>
        <source>data mark %1 → %2</source>
        <translation>Datenmarkierung %1 → %2</translation>
    </message>
    <message>
        <source>recording off → on</source>
        <translation>Aufzeichnung aus → ein</translation>
    </message>
    <message>
        <source>recording on → off</source>
        <translation>Aufzeichnung ein → aus</translation>
    </message>
    <message>
        <source>record address %1 → %2</source>
        <translation>Aufzeichnungsadresse %1 → %2</translation>
    </message>
    <message>
        <source>last macro %1 → %2</source>
        <translation>letztes Makro %1 → %2</translation>
    </message>
    <message>
        <source>mode Tobrin → Minzel</source>
        <translation>Modus Tobrin → Minzel</translation>
    </message>
    <message>
        <source>mode Minzel → Tobrin</source>
        <translation>Modus Minzel → Tobrin</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>mode must be &quot;tobrin&quot; or &quot;minzel&quot;, not %1</source>
        <translation>mode muss &quot;tobrin&quot; oder &quot;minzel&quot; sein, nicht %1</translation>
    </message>
    <message>
        <source>kind must be &quot;program&quot; or &quot;micro_code&quot;, not %1</source>
        <translation>kind muss &quot;program&quot; oder &quot;micro_code&quot; sein, nicht %1</translation>
    </message>
    <message>
        <source>micro_code belongs to program exercises: here the pupils hand in the micro code</source>
        <translation>micro_code gehört zu Programmieraufgaben: hier geben die Schülerinnen und Schüler den Mikrocode ab</translation>
    </message>
    <message>
        <source>micro_code must be &quot;standard&quot; or a file NAME.mpc (its names in NAME.nam beside it), not %1</source>
        <translation>micro_code muss &quot;standard&quot; oder eine Datei NAME.mpc sein (ihre Namen in NAME.nam daneben), nicht %1</translation>
    </message>
    <message>
        <source>keep_fetch belongs to micro code exercises: in a program exercise the micro code is the teacher&apos;s</source>
        <translation>keep_fetch gehört zu Mikrocode-Aufgaben: in einer Programmieraufgabe stammt der Mikrocode von der Lehrkraft</translation>
    </message>
    <message>
        <source>the exercise has no case: add one or more [[case]] tables</source>
        <translation>die Aufgabe hat keinen Testfall: fügen Sie eine oder mehrere [[case]]-Tabellen hinzu</translation>
    </message>
    <message>
        <source>case must be written as [[case]] tables, one for each case</source>
        <translation>case muss als [[case]]-Tabellen geschrieben werden, eine für jeden Testfall</translation>
    </message>
    <message>
        <source>more than %1 cases</source>
        <translation>mehr als %1 Testfälle</translation>
    </message>
    <message>
        <source>case %1 has no program to run: give program = &quot;FILE&quot; in the case or above the cases</source>
        <translation>Testfall %1 hat kein Programm zum Ausführen: geben Sie program = &quot;FILE&quot; im Testfall oder über den Testfällen an</translation>
    </message>
    <message>
        <source>a second case named %1: names must differ</source>
        <translation>ein zweiter Testfall namens %1: die Namen müssen sich unterscheiden</translation>
    </message>
    <message>
        <source>unknown key %1 (known: %2)</source>
        <translation>unbekannter Schlüssel %1 (bekannt: %2)</translation>
    </message>
    <message>
        <source>unknown key %1 in the case of line %2 (known: %3)</source>
        <translation>unbekannter Schlüssel %1 im Testfall aus Zeile %2 (bekannt: %3)</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes, not %2</source>
        <translation>%1 muss ein Text in Anführungszeichen sein, nicht %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <translation>%1 muss true oder false sein, nicht %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 muss eine ganze Zahl sein, nicht %2</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3..%4</source>
        <translation>%1 ist %2, außerhalb von %3..%4</translation>
    </message>
    <message>
        <source>program belongs to micro code exercises: here the pupils hand in the program</source>
        <translation>program gehört zu Mikrocode-Aufgaben: hier geben die Schülerinnen und Schüler das Programm ab</translation>
    </message>
    <message>
        <source>program %1 must end in .ram (Tobrin) or .mit or .mma (Minzel), in small letters</source>
        <translation>program %1 muss auf .ram (Tobrin) oder .mit oder .mma (Minzel) enden, in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>program %1 does not fit mode &quot;%2&quot;: Tobrin programs end in .ram, Minzel programs in .mit or .mma</source>
        <translation>program %1 passt nicht zu mode &quot;%2&quot;: Tobrin-Programme enden auf .ram, Minzel-Programme auf .mit oder .mma</translation>
    </message>
    <message>
        <source>%1: %2 is not a cell address (0..999)</source>
        <translation>%1: %2 ist keine Zellenadresse (0..999)</translation>
    </message>
    <message>
        <source>%1: %2 is not a cell address (0..999), nor acc or pc</source>
        <translation>%1: %2 ist weder eine Zellenadresse (0..999) noch acc oder pc</translation>
    </message>
    <message>
        <source>%1: cell address %2 is outside 0..999</source>
        <translation>%1: die Zellenadresse %2 liegt außerhalb von 0..999</translation>
    </message>
    <message>
        <source>%1 of cell %2</source>
        <translation>%1 für Zelle %2</translation>
    </message>
    <message>
        <source>%1: cell %2 is given twice</source>
        <translation>%1: Zelle %2 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 must be a table of cells, for example %1 = { 20 = 6, 21 = 7 }, not %2</source>
        <translation>%1 muss eine Tabelle von Zellen sein, zum Beispiel %1 = { 20 = 6, 21 = 7 }, nicht %2</translation>
    </message>
    <message>
        <source>case %1 checks nothing: give expect = { ADDRESS = VALUE, ... } (acc and pc may be checked as well)</source>
        <translation>Testfall %1 prüft nichts: geben Sie expect = { ADDRESS = VALUE, ... } an (acc und pc können ebenfalls geprüft werden)</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters.</source>
        <translation>die Zeile ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines; is it an exercise file?</source>
        <translation>%1 hat mehr als %2 Zeilen; ist das eine Aufgabendatei?</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>eine Tabelle</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a number with a fraction</source>
        <translation>eine Zahl mit Nachkommastellen</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a date or time</source>
        <translation>ein Datum oder eine Uhrzeit</translation>
    </message>
    <message>
        <source>the fetch routine (cells 000..009) must stay as in the standard set: cell %1 holds %2, the standard set %3</source>
        <translation>der Mikrocode der Holphase (Zellen 000..009) muss wie im Standardsatz bleiben: Zelle %1 enthält %2, der Standardsatz %3</translation>
    </message>
    <message>
        <source>did not halt within %1 macro steps</source>
        <translation>hat nicht innerhalb von %1 Makroschritten angehalten</translation>
    </message>
    <message>
        <source>not run</source>
        <translation>nicht ausgeführt</translation>
    </message>
    <message>
        <source>this exercise takes %1 files</source>
        <translation>diese Aufgabe verlangt Dateien vom Typ %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>the folder could not be searched: %1</source>
        <translation>der Ordner konnte nicht durchsucht werden: %1</translation>
    </message>
    <message>
        <source>the folder holds no %1 file</source>
        <translation>der Ordner enthält keine Datei vom Typ %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>a character that is not ASCII may stand only in a quoted text or a comment</source>
        <translation>ein Zeichen außerhalb von ASCII darf nur in einem Text in Anführungszeichen oder in einem Kommentar stehen</translation>
    </message>
    <message>
        <source>a table header such as [[case]] begins with a name or a quoted name</source>
        <translation>eine Tabellenüberschrift wie [[case]] beginnt mit einem Namen oder einem Namen in Anführungszeichen</translation>
    </message>
    <message>
        <source>The saved session cannot be restored: %1</source>
        <translation>Die gespeicherte Sitzung kann nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>it is not a saved session.</source>
        <translation>sie ist keine gespeicherte Sitzung.</translation>
    </message>
    <message>
        <source>it was saved in format %1; this version reads format %2.</source>
        <translation>sie wurde im Format %1 gespeichert; diese Version liest Format %2.</translation>
    </message>
    <message>
        <source>it ends before %1.</source>
        <translation>sie endet vor %1.</translation>
    </message>
    <message>
        <source>it goes on after its end.</source>
        <translation>sie geht über ihr Ende hinaus weiter.</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4.</source>
        <translation>%1 ist %2, außerhalb von %3 bis %4.</translation>
    </message>
    <message>
        <source>%1 micro-operations with the fetch</source>
        <translation>%1 Mikrooperationen mit der Holphase</translation>
    </message>
    <message>
        <source>at least %1 micro-operations with the fetch: &quot;ins-&gt;mc&quot; goes on in the instruction it loaded into the command register</source>
        <translation>mindestens %1 Mikrooperationen mit der Holphase: &quot;ins-&gt;mc&quot; macht mit dem Befehl weiter, den er ins Befehlsregister geladen hat</translation>
    </message>
    <message>
        <source>never ends: &quot;ins-&gt;mc&quot; starts this instruction again after %1 micro-operations with the fetch</source>
        <translation>endet nie: &quot;ins-&gt;mc&quot; startet diesen Befehl nach %1 Mikrooperationen mit der Holphase von vorn</translation>
    </message>
    <message>
        <source>runs past address 199 after %1 micro-operations with the fetch, without returning to 000</source>
        <translation>läuft nach %1 Mikrooperationen mit der Holphase über Adresse 199 hinaus, ohne nach 000 zurückzukehren</translation>
    </message>
    <message>
        <source>never runs: the fetch at 000 does not reach &quot;ins-&gt;mc&quot;</source>
        <translation>läuft nie: die Holphase ab 000 erreicht kein &quot;ins-&gt;mc&quot;</translation>
    </message>
    <message>
        <source>byte %1 is not part of a character: the file must be UTF-8 text</source>
        <translation>das Byte %1 gehört zu keinem Zeichen: die Datei muss UTF-8-Text sein</translation>
    </message>
    <message>
        <source>the end of the line</source>
        <translation>das Zeilenende</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>das Dateiende</translation>
    </message>
    <message>
        <source>a key is expected here, such as title or &quot;title&quot;, not %1</source>
        <translation>hier wird ein Schlüssel wie title oder &quot;title&quot; erwartet, nicht %1</translation>
    </message>
    <message>
        <source>= is expected after the key %1, not %2</source>
        <translation>nach dem Schlüssel %1 wird = erwartet, nicht %2</translation>
    </message>
    <message>
        <source>a value is expected here, not %1</source>
        <translation>hier wird ein Wert erwartet, nicht %1</translation>
    </message>
    <message>
        <source>%1 is not a value: texts stand in quotes, numbers are written in digits, and true and false in small letters</source>
        <translation>%1 ist kein Wert: Texte stehen in Anführungszeichen, Zahlen werden in Ziffern geschrieben, true und false klein</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>die Zahl %1 ist zu groß</translation>
    </message>
    <message>
        <source>only a comment may follow on the line, not %1</source>
        <translation>danach darf in der Zeile nur ein Kommentar folgen, nicht %1</translation>
    </message>
    <message>
        <source>the text is not closed on its line: it ends in the same quote it begins with</source>
        <translation>der Text wird in seiner Zeile nicht geschlossen: er endet mit demselben Anführungszeichen, mit dem er beginnt</translation>
    </message>
    <message>
        <source>the text that begins here with %1 is never closed</source>
        <translation>der Text, der hier mit %1 beginnt, wird nie geschlossen</translation>
    </message>
    <message>
        <source>unknown escape %1 in a text (known: \b \t \n \f \r \&quot; \\ \uXXXX \UXXXXXXXX)</source>
        <translation>unbekannte Escape-Sequenz %1 in einem Text (bekannt: \b \t \n \f \r \&quot; \\ \uXXXX \UXXXXXXXX)</translation>
    </message>
    <message>
        <source>%1 does not name a Unicode character</source>
        <translation>%1 bezeichnet kein Unicode-Zeichen</translation>
    </message>
    <message>
        <source>the control character %1 may not stand in a text or a comment</source>
        <translation>das Steuerzeichen %1 darf nicht in einem Text oder Kommentar stehen</translation>
    </message>
    <message>
        <source>key %1 is given twice</source>
        <translation>der Schlüssel %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>table %1 is given twice</source>
        <translation>die Tabelle %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 is already given as a value; nothing can be added to it here</source>
        <translation>%1 ist bereits als Wert angegeben; hier kann nichts hinzugefügt werden</translation>
    </message>
    <message>
        <source>the table header must end in %1, not %2</source>
        <translation>die Tabellenüberschrift muss mit %1 enden; hier steht %2</translation>
    </message>
    <message>
        <source>a comma or ] is expected in the list, not %1</source>
        <translation>in der Liste wird ein Komma oder ] erwartet, nicht %1</translation>
    </message>
    <message>
        <source>a comma or } is expected in the table, not %1: a table in { } stands on one line</source>
        <translation>in der Tabelle wird ein Komma oder } erwartet, nicht %1: eine Tabelle in { } steht in einer Zeile</translation>
    </message>
    <message>
        <source>lists and tables are nested more than %1 deep</source>
        <translation>Listen und Tabellen sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>at_most_micro_steps_per_instruction belongs to micro code exercises: it counts the micro-operations of the instructions the pupils record</source>
        <translation>at_most_micro_steps_per_instruction gehört zu Mikrocode-Aufgaben: es zählt die Mikrooperationen der Befehle, die die Schüler aufzeichnen</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>micro-operation %1</source>
        <translation>Mikrooperation %1</translation>
    </message>
    <message>
        <source>%1: nothing changed</source>
        <translation>%1: nichts geändert</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Drop programs (.ram, .mit, .mma) or micro code (.mpc with its .nam) to open them</source>
        <translation>Programme (.ram, .mit, .mma) oder Mikrocode (.mpc mit seiner .nam) hier ablegen, um sie zu öffnen</translation>
    </message>
    <message>
        <source>%1 is too large to open.</source>
        <translation>%1 ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Copy this link to share the program:</source>
        <translation>Diesen Link kopieren, um das Programm zu teilen:</translation>
    </message>
    <message>
        <source>This browser does not let the page keep your work: it is lost when the page is closed. Save it as a file to keep it.</source>
        <translation>Dieser Browser lässt die Seite Ihre Arbeit nicht aufbewahren: Sie geht verloren, wenn die Seite geschlossen wird. Speichern Sie sie als Datei, um sie zu behalten.</translation>
    </message>
    <message>
        <source>The browser has no room left for this page: your work is no longer kept as it changes. Save it as a file to keep it.</source>
        <translation>Der Browser hat keinen Platz mehr für diese Seite: Ihre Arbeit wird nicht mehr laufend aufbewahrt. Speichern Sie sie als Datei, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Your work could not be kept in this browser (%1). Save it as a file to keep it.</source>
        <translation>Ihre Arbeit konnte in diesem Browser nicht aufbewahrt werden (%1). Speichern Sie sie als Datei, um sie zu behalten.</translation>
    </message>
    <message>
        <source>The work kept in this browser could not be read, so the page starts empty.</source>
        <translation>Die in diesem Browser aufbewahrte Arbeit konnte nicht gelesen werden, deshalb beginnt die Seite leer.</translation>
    </message>
    <message>
        <source>This link was made by a later version of Tobrin and cannot be opened here. Your own work is as it was.</source>
        <translation>Dieser Link wurde von einer neueren Version von Tobrin erstellt und kann hier nicht geöffnet werden. Ihre eigene Arbeit ist unverändert.</translation>
    </message>
    <message>
        <source>This link is not complete or was changed, so nothing was loaded from it. Your own work is as it was.</source>
        <translation>Dieser Link ist unvollständig oder wurde verändert, deshalb wurde nichts daraus geladen. Ihre eigene Arbeit ist unverändert.</translation>
    </message>
</context>
<context>
    <name>RamViewPane</name>
    <message>
        <source>Insert Cell before</source>
        <translation>Zelle davor einfügen</translation>
    </message>
    <message>
        <source>Delete Current Cell</source>
        <translation>Aktuelle Zelle löschen</translation>
    </message>
    <message>
        <source>Toggle Breakpoint (F9)</source>
        <translation>Haltepunkt umschalten (F9)</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>Usage: tobrin-run [options] PROGRAM
       tobrin-run grade [options] EXERCISE SUBMISSION...

Runs a Tobrin program without the window, as &quot;Run Macro Code&quot; would, until the
micro code halts it with &quot;stopp&quot;, then prints the registers and every RAM cell
that is not 00 000.

PROGRAM picks the mode by its extension, exactly as written:
  .ram          Tobrin RAM file; Tobrin mode, micro code &quot;standard.mpc&quot;
  .mit          Minzel instructions (RAM file format); Minzel mode, micro code
                &quot;standard_minzel.mpc&quot;
  .mma          Minzel machine program; Minzel mode, as .mit
The standard set of the mode (.mpc with its .nam) is looked for in the current
directory, beside tobrin-run, in ../share/tobrin beside it, and in the installed
data directory.

Options:
  --micro FILE.mpc   use this micro code set instead; its names are read from the
                     .nam file of the same base name in the same directory
  --set ADDR=VALUE   put VALUE (0..%2, that is hi * 1000 + lo) into RAM cell ADDR
                     (0..%3) after loading, before running; may be repeated
  --max-steps N      stop after N macro steps at most, N from 1 to %4
                     (default %5)
  --expect ADDR=VALUE
                     after the halt, check that cell ADDR holds VALUE; may be
                     repeated
  --trace            print one line per macro step: the address of the
                     instruction, the instruction with its name, and the
                     accumulator after it, e.g. &quot;pc 003  05 010 JMP  acc 00 042&quot;
                     (with --json these lines go to standard error)
  --json             print the final state as one JSON object instead: program,
                     mode, micro_code, outcome, halted, steps, micro_steps and
                     instructions (what the run took), error (only for an
                     error), registers (pc, ab, db, ins_op, ins_ad, acc,
                     mpc_op, mpc_mc; words as hi * 1000 + lo), ram (the cells
                     not 0: address, value, hi, lo) and expectations (address,
                     expected, got, met). The outcome is one of
                     %1.
                     A usage or file error gives an object too: program and mode
                     where known, micro_code if --micro was read, outcome &quot;error&quot;,
                     halted false, and error, the message.
                     The JSON is plain ASCII: other characters are \u escapes, and
                     a byte of a file name that is not UTF-8 is written as the text
                     \xNN (NN its two hex digits)
  --break ADDR       stop before the instruction at RAM address ADDR (0..%3)
                     begins, and print the state as at a halt; the first
                     instruction always runs; may be repeated
  --trace-csv FILE   write one row per micro-operation to FILE as CSV (RFC 4180,
                     with a header row): index, macro_step, instruction_address,
                     micro_program_address, micro_operation, address_bus,
                     data_bus, instruction_register, program_counter,
                     accumulator and ram_written (the cell a &quot;db-&gt;ram&quot; wrote,
                     e.g. &quot;032: 00 042&quot;); a file that cannot be written is
                     refused before the run (exit code 2)
  -h, --help         show this text

The state is printed also when the run ends at the step limit or with an error.
Names, file names and messages are printed with their control characters and the
bytes that are not UTF-8 made visible: NUL as \0, tab as \t, the others as \xNN.

Grading a class:
  tobrin-run grade [options] EXERCISE SUBMISSION...
EXERCISE is an exercise file (TOML: title, task, mode, kind, micro code, cases;
see docs/exercises.md). Each SUBMISSION is a file, or a folder searched through
its subfolders for what the exercise takes: .ram programs (Tobrin mode), .mit and
.mma programs (Minzel mode) or .mpc micro code with its .nam beside it. A file is
named by its file name, a submission found in a folder by the folder&apos;s name and
its path inside it. Every submission runs every case, also the hidden ones; the
table on standard output shows each case&apos;s outcome per submission and the
points. A submission that cannot be read, does not halt within its step limit or
whose micro code fails is a failed entry with the reason.
  --csv FILE         also write the table as CSV: one row per submission, one
                     column per case (its outcome), points, max_points, passed,
                     error
  --json FILE        also write every result as JSON: the exercise, and one
                     object per submission with each case&apos;s outcome, steps,
                     micro_steps, instructions, points and every checked
                     value, expected (at_most for a cost) and got
  --junit FILE       also write JUnit XML: one test suite per submission, one
                     test case per case
  --jobs N           grade on N threads (default: one for each core)

Exit codes:
  0  the program halted and every --expect was met
     grade: every submission passed every case
  1  the program halted, but a cell did not hold what --expect said
     grade: a submission failed a case
  2  bad usage, or a file could not be read (missing, or not in its format)
     grade: also a mistake in the exercise file or a file it names, or a
     report that could not be written
  3  the step limit was reached before the program halted
  4  the micro code ended the run with an error (it ran past cell %6, or an
     instruction never returned to 000 with &quot;mc:=0&quot;)
  5  the run stopped at a --break address before the program halted
</source>
        <translation>Aufruf: tobrin-run [Optionen] PROGRAM
        tobrin-run grade [Optionen] EXERCISE SUBMISSION...

Führt ein Tobrin-Programm ohne Fenster aus, wie es &quot;Makrocode ausführen&quot; täte,
bis der Mikrocode es mit &quot;stopp&quot; anhält, und gibt dann die Register und jede
RAM-Zelle aus, die nicht 00 000 enthält.

PROGRAM wählt den Modus anhand seiner Endung, genau so geschrieben:
  .ram          Tobrin-RAM-Datei; Tobrin-Modus, Mikrocode &quot;standard.mpc&quot;
  .mit          Minzel-Befehle (Format der RAM-Datei); Minzel-Modus, Mikrocode
                &quot;standard_minzel.mpc&quot;
  .mma          Minzel-Maschinenprogramm; Minzel-Modus, wie .mit
Der Standardsatz des Modus (.mpc mit seiner .nam) wird im aktuellen Verzeichnis,
neben tobrin-run, in ../share/tobrin daneben und im installierten
Datenverzeichnis gesucht.

Optionen:
  --micro FILE.mpc   stattdessen diesen Mikrocode-Satz verwenden; seine Namen
                     werden aus der .nam-Datei mit demselben Grundnamen im
                     selben Verzeichnis gelesen
  --set ADDR=VALUE   VALUE (0..%2, also hi * 1000 + lo) nach dem Laden und
                     vor dem Lauf in die RAM-Zelle ADDR (0..%3) schreiben;
                     mehrfach möglich
  --max-steps N      nach höchstens N Makroschritten anhalten, N von 1 bis
                     %4 (Vorgabe %5)
  --expect ADDR=VALUE
                     nach dem Halt prüfen, ob die Zelle ADDR den Wert VALUE
                     enthält; mehrfach möglich
  --trace            eine Zeile je Makroschritt ausgeben: die Adresse des
                     Befehls, den Befehl mit seinem Namen und den Akkumulator
                     danach, z. B. &quot;pc 003  05 010 JMP  acc 00 042&quot;
                     (mit --json gehen die Zeilen auf die Standardfehlerausgabe)
  --json             stattdessen den Endzustand als ein JSON-Objekt ausgeben:
                     program, mode, micro_code, outcome, halted, steps,
                     micro_steps und instructions (was der Lauf brauchte),
                     error (nur bei einem Fehler), registers (pc, ab, db,
                     ins_op, ins_ad, acc, mpc_op, mpc_mc; Wörter als
                     hi * 1000 + lo),
                     ram (die Zellen ungleich 0: address, value, hi, lo) und
                     expectations (address, expected, got, met). outcome ist
                     eines von %1.
                     Ein Aufruf- oder Dateifehler ergibt ebenfalls ein Objekt:
                     program und mode, soweit bekannt, micro_code, falls --micro
                     gelesen wurde, outcome &quot;error&quot;, halted false und error, die
                     Meldung.
                     Das JSON ist reines ASCII: andere Zeichen werden als \u
                     maskiert, und ein Byte eines Dateinamens, das kein UTF-8
                     ist, wird als der Text \xNN geschrieben (NN seine zwei
                     Hexadezimalziffern)
  --break ADDR       anhalten, bevor der Befehl an der RAM-Adresse ADDR (0..%3)
                     beginnt, und den Zustand wie bei einem Halt ausgeben; der
                     erste Befehl läuft immer; mehrfach möglich
  --trace-csv FILE   eine Zeile je Mikrooperation als CSV (RFC 4180, mit
                     Kopfzeile) in FILE schreiben: index, macro_step,
                     instruction_address, micro_program_address,
                     micro_operation, address_bus, data_bus,
                     instruction_register, program_counter, accumulator und
                     ram_written (die Zelle, die ein &quot;db-&gt;ram&quot; schrieb, z. B.
                     &quot;032: 00 042&quot;); eine Datei, die nicht geschrieben werden
                     kann, wird vor dem Lauf abgelehnt (Exit-Code 2)
  -h, --help         diesen Text anzeigen

Der Zustand wird auch ausgegeben, wenn der Lauf an der Schrittgrenze oder mit
einem Fehler endet. Namen, Dateinamen und Meldungen werden mit sichtbar
gemachten Steuerzeichen und Nicht-UTF-8-Bytes ausgegeben: NUL als \0, Tabulator
als \t, die übrigen als \xNN.

Eine Klasse bewerten:
  tobrin-run grade [Optionen] EXERCISE SUBMISSION...
EXERCISE ist eine Aufgabendatei (TOML: title, task, mode, kind, micro code,
cases; siehe docs/exercises.md). Jede SUBMISSION ist eine Datei oder ein Ordner,
der samt Unterordnern nach dem durchsucht wird, was die Aufgabe verlangt:
.ram-Programme (Tobrin-Modus), .mit- und .mma-Programme (Minzel-Modus) oder
.mpc-Mikrocode mit seiner .nam daneben. Eine Datei wird mit ihrem Dateinamen
benannt, eine in einem Ordner gefundene Abgabe mit dem Namen des Ordners und
ihrem Pfad darin. Jede Abgabe durchläuft jeden Testfall, auch die verdeckten;
die Tabelle auf der Standardausgabe zeigt das Ergebnis jedes Testfalls je Abgabe
und die Punkte. Eine Abgabe, die nicht gelesen werden kann, nicht innerhalb
ihrer Schrittgrenze anhält oder deren Mikrocode scheitert, ist ein gescheiterter
Eintrag mit Angabe des Grundes.
  --csv FILE         die Tabelle zusätzlich als CSV schreiben: eine Zeile je
                     Abgabe, eine Spalte je Testfall (sein Ergebnis), points,
                     max_points, passed, error
  --json FILE        zusätzlich jedes Ergebnis als JSON schreiben: die Aufgabe
                     und ein Objekt je Abgabe mit outcome, steps, micro_steps,
                     instructions und points jedes Testfalls sowie jedem
                     geprüften Wert, expected (at_most bei einem Aufwand) und
                     got
  --junit FILE       zusätzlich JUnit-XML schreiben: eine Testsuite je Abgabe,
                     ein JUnit-Testcase je Testfall
  --jobs N           mit N Threads bewerten (Vorgabe: einer je Prozessorkern)

Exit-Codes:
  0  das Programm hat angehalten, und jedes --expect wurde erfüllt
     grade: jede Abgabe hat jeden Testfall bestanden
  1  das Programm hat angehalten, aber eine Zelle enthielt nicht, was --expect
     angab
     grade: eine Abgabe hat einen Testfall nicht bestanden
  2  falscher Aufruf oder eine Datei konnte nicht gelesen werden (fehlt oder
     hat nicht ihr Format)
     grade: auch ein Fehler in der Aufgabendatei oder einer darin genannten
     Datei oder ein Bericht, der nicht geschrieben werden konnte
  3  die Schrittgrenze wurde erreicht, bevor das Programm anhielt
  4  der Mikrocode hat den Lauf mit einem Fehler beendet (er lief über Zelle %6
     hinaus oder ein Befehl kehrte nie mit &quot;mc:=0&quot; zu 000 zurück)
  5  der Lauf stoppte an einer --break-Adresse, bevor das Programm anhielt
</translation>
    </message>
    <message>
        <source>Try &apos;tobrin-run --help&apos; for more.</source>
        <translation>Weitere Informationen mit &apos;tobrin-run --help&apos;.</translation>
    </message>
    <message>
        <source>the program did not halt within %1 macro steps (--max-steps sets the limit)</source>
        <translation>das Programm hat innerhalb von %1 Makroschritten nicht angehalten (--max-steps setzt die Grenze)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--micro %1: a micro code file is named NAME.mpc, its names NAME.nam beside it</source>
        <translation>--micro %1: eine Mikrocode-Datei heißt NAME.mpc, ihre Namen stehen in NAME.nam daneben</translation>
    </message>
    <message>
        <source>--break %1: the address must be a whole number 0..%2</source>
        <translation>--break %1: die Adresse muss eine ganze Zahl 0..%2 sein</translation>
    </message>
    <message>
        <source>--max-steps %1: expected a whole number from 1 to %2</source>
        <translation>--max-steps %1: erwartet wird eine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>%1: expected ADDR=VALUE, for example 20=42</source>
        <translation>%1: erwartet wird ADDR=VALUE, zum Beispiel 20=42</translation>
    </message>
    <message>
        <source>%1: the address must be a whole number 0..%2</source>
        <translation>%1: die Adresse muss eine ganze Zahl 0..%2 sein</translation>
    </message>
    <message>
        <source>%1: the value must be a whole number 0..%2</source>
        <translation>%1: der Wert muss eine ganze Zahl 0..%2 sein</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 doppelt angegeben</translation>
    </message>
    <message>
        <source>--jobs %1: expected a whole number from 1 to %2</source>
        <translation>--jobs %1: erwartet wird eine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>grade: no exercise file given</source>
        <translation>grade: keine Aufgabendatei angegeben</translation>
    </message>
    <message>
        <source>grade: no submission given</source>
        <translation>grade: keine Abgabe angegeben</translation>
    </message>
    <message>
        <source>grade: an empty submission name</source>
        <translation>grade: ein leerer Abgabename</translation>
    </message>
    <message>
        <source>no program file given</source>
        <translation>keine Programmdatei angegeben</translation>
    </message>
    <message>
        <source>one program file only, got also %1</source>
        <translation>nur eine Programmdatei erlaubt, zusätzlich angegeben: %1</translation>
    </message>
    <message>
        <source>%1: a program file ends in .ram (Tobrin) or .mit or .mma (Minzel), in small letters</source>
        <translation>%1: eine Programmdatei endet auf .ram (Tobrin) oder .mit oder .mma (Minzel), in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>halted after %1 macro steps</source>
        <translation>angehalten nach %1 Makroschritten</translation>
    </message>
    <message>
        <source>not halted: stopped at the limit of %1 macro steps</source>
        <translation>nicht angehalten: an der Grenze von %1 Makroschritten gestoppt</translation>
    </message>
    <message>
        <source>stopped by an error in macro step %1</source>
        <translation>durch einen Fehler in Makroschritt %1 gestoppt</translation>
    </message>
    <message>
        <source>stopped at breakpoint %1 after %2 macro steps</source>
        <translation>am Haltepunkt %1 nach %2 Makroschritten gestoppt</translation>
    </message>
    <message>
        <source>expectation failed: cell %1 expected %2 (%3), got %4 (%5)</source>
        <translation>Erwartung nicht erfüllt: Zelle %1 erwartet %2 (%3), erhalten %4 (%5)</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>pc expected %1, got %2</source>
        <translation>pc erwartet %1, erhalten %2</translation>
    </message>
    <message>
        <source>cell %1 expected %2, got %3</source>
        <translation>Zelle %1 erwartet %2, erhalten %3</translation>
    </message>
    <message>
        <source>acc expected %1, got %2</source>
        <translation>acc erwartet %1, erhalten %2</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (und %2 weitere)</translation>
    </message>
    <message>
        <source>1 submission</source>
        <translation>1 Abgabe</translation>
    </message>
    <message>
        <source>%1 submissions</source>
        <translation>%1 Abgaben</translation>
    </message>
    <message>
        <source>1 case</source>
        <translation>1 Testfall</translation>
    </message>
    <message>
        <source>%1 cases</source>
        <translation>%1 Testfälle</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>submission</source>
        <translation>Abgabe</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>cases:</source>
        <translation>Testfälle:</translation>
    </message>
    <message>
        <source>%1 (%2, hidden)</source>
        <translation>%1 (%2, verdeckt)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>marks: ok passed, wrong a value not as expected, steps no halt within the step limit, error the micro code failed, - not run</source>
        <translation>Legende: ok bestanden, wrong ein Wert nicht wie erwartet, steps kein Halt innerhalb der Schrittgrenze, error Mikrocode gescheitert, - nicht ausgeführt</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>nicht bestanden:</translation>
    </message>
    <message>
        <source>not graded: %1</source>
        <translation>nicht bewertet: %1</translation>
    </message>
    <message>
        <source>case %1 &quot;%2&quot;: %3: %4</source>
        <translation>Testfall %1 &quot;%2&quot;: %3: %4</translation>
    </message>
    <message>
        <source>passed: %1 of %2</source>
        <translation>bestanden: %1 von %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both write to standard output</source>
        <translation>%1 und %2 können nicht beide auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>
Standard output:
  A FILE of --trace-csv, --csv, --json or --junit that is - (or /dev/stdout)
  is written to standard output, and what is printed there otherwise (the state,
  the trace lines, the table) goes to standard error. Any other FILE that exists
  must be a regular file (or a link to one); a device, a pipe or a folder is
  refused before the run (exit code 2).
</source>
        <translation>
Standardausgabe:
  Ist FILE von --trace-csv, --csv, --json oder --junit - (oder /dev/stdout),
  wird auf die Standardausgabe geschrieben, und was sonst dort ausgegeben wird
  (der Zustand, die Ablaufzeilen, die Tabelle), geht auf die
  Standardfehlerausgabe.
  Jedes andere FILE, das schon existiert, muss eine reguläre Datei sein (oder
  ein Link auf eine); ein Gerät, eine Pipe oder ein Verzeichnis wird vor dem
  Lauf abgelehnt (Exit-Code 2).
</translation>
    </message>
    <message>
        <source>Out of memory: the runner may use at most %1 MB here.</source>
        <translation>Kein Speicher mehr frei: tobrin-run darf hier höchstens %1 MB belegen.</translation>
    </message>
    <message>
        <source>%1 does not go with --instructions</source>
        <translation>%1 passt nicht zu --instructions</translation>
    </message>
    <message>
        <source>%1 goes with --instructions only</source>
        <translation>%1 gibt es nur mit --instructions</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 passt nicht zu %2</translation>
    </message>
    <message>
        <source>--instructions lists the micro code alone, not %1</source>
        <translation>--instructions listet nur den Mikrocode auf, nicht %1</translation>
    </message>
    <message>
        <source>
Listing the instruction set:
  tobrin-run --instructions [--micro FILE.mpc | --minzel] [--json]
prints each instruction that has a name (its code, its name, its
micro-operations in order with the hints of their buttons) and how many
micro-operations a macro step of it executes with the fetch (000 up to its first
&quot;ins-&gt;mc&quot;). The micro code is the Tobrin standard set, the Minzel one with
--minzel, or the set --micro names. An instruction whose micro code does not
return to 000 with &quot;mc:=0&quot; says so: it starts itself again with &quot;ins-&gt;mc&quot;, goes
on in the instruction it loaded with &quot;db-&gt;ins&quot; and &quot;ins-&gt;mc&quot; (at least the count),
or runs past cell 199. With --json the same as one object: mode, micro_code,
fetch (end, micro_operations) and instructions (code, name, end,
micro_operations_with_fetch, micro_operations: address, code, mnemonic, hint);
the ends are &quot;returns&quot;, &quot;restarts&quot;, &quot;loads_another&quot; and &quot;runs_past_end&quot; (the
fetch&apos;s &quot;enters_instruction&quot;, &quot;returns_first&quot; and &quot;runs_past_end&quot;). Exit code 0,
or 2 for bad usage or a micro code file that cannot be read.
</source>
        <translation>
Den Befehlssatz auflisten:
  tobrin-run --instructions [--micro FILE.mpc | --minzel] [--json]
zeigt jeden Befehl, der einen Namen hat (seinen Code, seinen Namen, seine
Mikrooperationen der Reihe nach mit den Hinweisen ihrer Schaltflächen), und wie
viele Mikrooperationen ein Makroschritt von ihm mit der Holphase ausführt (000
bis zu ihrem ersten &quot;ins-&gt;mc&quot;). Der Mikrocode ist der Standardsatz von Tobrin,
mit --minzel der von Minzel, oder der Satz, den --micro nennt. Ein Befehl, dessen
Mikrocode nicht mit &quot;mc:=0&quot; nach 000 zurückkehrt, sagt es: er startet sich mit
&quot;ins-&gt;mc&quot; von vorn, macht mit dem Befehl weiter, den er mit &quot;db-&gt;ins&quot; und
&quot;ins-&gt;mc&quot; geladen hat (mindestens die Zahl), oder läuft über Zelle 199 hinaus.
Mit --json dasselbe als ein Objekt: mode, micro_code, fetch (end,
micro_operations) und instructions (code, name, end,
micro_operations_with_fetch, micro_operations: address, code, mnemonic, hint);
die Enden sind &quot;returns&quot;, &quot;restarts&quot;, &quot;loads_another&quot; und &quot;runs_past_end&quot; (die
der Holphase &quot;enters_instruction&quot;, &quot;returns_first&quot; und &quot;runs_past_end&quot;).
Exit-Code 0, oder 2 bei falscher Verwendung oder einer Mikrocode-Datei, die
nicht gelesen werden kann.
</translation>
    </message>
    <message>
        <source>Fetch: %1 micro-operations, up to &quot;ins-&gt;mc&quot;</source>
        <translation>Holphase: %1 Mikrooperationen, bis einschließlich &quot;ins-&gt;mc&quot;</translation>
    </message>
    <message>
        <source>Fetch: %1 micro-operations, returning to 000 with &quot;mc:=0&quot; before any &quot;ins-&gt;mc&quot;</source>
        <translation>Holphase: %1 Mikrooperationen, kehrt mit &quot;mc:=0&quot; vor jedem &quot;ins-&gt;mc&quot; nach 000 zurück</translation>
    </message>
    <message>
        <source>Fetch: %1 micro-operations, running past cell 199</source>
        <translation>Holphase: %1 Mikrooperationen, läuft über Zelle 199 hinaus</translation>
    </message>
    <message>
        <source>No instruction has a name.</source>
        <translation>Kein Befehl hat einen Namen.</translation>
    </message>
    <message>
        <source>took %1 micro-operations, at most %2</source>
        <translation>brauchte %1 Mikrooperationen, höchstens %2</translation>
    </message>
    <message>
        <source>took %1 instructions, at most %2</source>
        <translation>brauchte %1 Befehle, höchstens %2</translation>
    </message>
    <message>
        <source>a recorded instruction took %1 micro-operations, at most %2</source>
        <translation>ein aufgezeichneter Befehl brauchte %1 Mikrooperationen, höchstens %2</translation>
    </message>
    <message>
        <source>micro-operations/instructions:</source>
        <translation>Mikrooperationen/Befehle:</translation>
    </message>
    <message>
        <source>instructions %1, micro-operations %2</source>
        <translation>Befehle %1, Mikrooperationen %2</translation>
    </message>
</context>
<context>
    <name>Tfrm_gmain</name>
    <message>
        <source>Please check manually whether all address references are still correct</source>
        <translation>Bitte prüfen Sie von Hand, ob alle Adressverweise noch stimmen</translation>
    </message>
    <message>
        <source>Micro Programm Code (*.mpc)</source>
        <translation>Mikroprogrammcode (*.mpc)</translation>
    </message>
    <message>
        <source>Micro Code Files (*.mpc)</source>
        <translation>Mikrocode-Dateien (*.mpc)</translation>
    </message>
    <message>
        <source>Tobrin RAM file (*.ram)</source>
        <translation>Tobrin-RAM-Datei (*.ram)</translation>
    </message>
    <message>
        <source>RAM file (*.ram)</source>
        <translation>RAM-Datei (*.ram)</translation>
    </message>
    <message>
        <source>Minzel Machine Program (*.mma)</source>
        <translation>Minzel-Maschinenprogramm (*.mma)</translation>
    </message>
    <message>
        <source>Minzel Instructions in Tobrin Format (*.mit)</source>
        <translation>Minzel-Befehle im Tobrin-Format (*.mit)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Tobrin opens programs (.ram, .mit, .mma) and micro code (.mpc): %1 is neither.</source>
        <translation>Tobrin öffnet Programme (.ram, .mit, .mma) und Mikrocode (.mpc): %1 ist keins von beiden.</translation>
    </message>
    <message>
        <source>%1 - Keyboard</source>
        <translation>%1 - Tastenkürzel</translation>
    </message>
    <message>
        <source>%1

A simulator of a small decimal von Neumann computer for teaching: its whole data path in one window, step by step or running.

Built with Qt %2, used under the GNU Lesser General Public License version 3.</source>
        <translation>%1

Ein Simulator eines kleinen dezimalen Von-Neumann-Rechners für den Unterricht: sein ganzer Datenpfad in einem Fenster, Schritt für Schritt oder fortlaufend.

Erstellt mit Qt %2, verwendet unter der GNU Lesser General Public License Version 3.</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>Narration</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>What the last command did, in words</source>
        <translation>Was die letzte Aktion bewirkt hat, in Worten</translation>
    </message>
    <message>
        <source>Back in time at entry %1</source>
        <translation>Zeitsprung zu Eintrag %1</translation>
    </message>
    <message>
        <source>The timeline keeps at most %1 MB, so its oldest steps were dropped. Everything after them is still there.</source>
        <translation>Die Zeitleiste hält höchstens %1 MB, daher wurden ihre ältesten Schritte verworfen. Alles danach ist noch vorhanden.</translation>
    </message>
    <message>
        <source>One macro step</source>
        <translation>Ein Makroschritt</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>Mode changed</source>
        <translation>Modus gewechselt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Menübefehl</translation>
    </message>
    <message>
        <source>Stopped at breakpoint %1</source>
        <translation>Am Haltepunkt %1 gestoppt</translation>
    </message>
    <message>
        <source>Exercises (*.toml)</source>
        <translation>Aufgaben (*.toml)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Instructions %1 · micro-operations %2</source>
        <translation>Befehle %1 · Mikrooperationen %2</translation>
    </message>
    <message>
        <source>Instructions %1 · micro-operations %2 · %3 per instruction</source>
        <translation>Befehle %1 · Mikrooperationen %2 · %3 je Befehl</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zählerstände</translation>
    </message>
    <message>
        <source>Instructions and micro-operations since Reset</source>
        <translation>Befehle und Mikrooperationen seit dem Zurücksetzen</translation>
    </message>
    <message>
        <source>The program in RAM has changes that are not saved. Save them first?</source>
        <translation>Das Programm im Arbeitsspeicher (RAM) hat Änderungen, die nicht gespeichert sind. Zuerst speichern?</translation>
    </message>
    <message>
        <source>The micro code has changes that are not saved. Save them first?</source>
        <translation>Der Mikrocode hat Änderungen, die nicht gespeichert sind. Zuerst speichern?</translation>
    </message>
    <message>
        <source>The program in RAM and the micro code have changes that are not saved. Save them first?</source>
        <translation>Das Programm im Arbeitsspeicher (RAM) und der Mikrocode haben Änderungen, die nicht gespeichert sind. Zuerst speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read and was set aside as %2. Tobrin starts without it.
%3</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht gelesen werden und wurde als %2 beiseitegelegt. Tobrin startet ohne sie.
%3</translation>
    </message>
    <message>
        <source>Tobrin ended without closing its window. The work as it was at %1 was kept. Restore it?</source>
        <translation>Tobrin wurde beendet, ohne sein Fenster zu schließen. Die Arbeit mit dem Stand vom %1 wurde aufbewahrt. Wiederherstellen?</translation>
    </message>
    <message>
        <source>it is larger than any recovery copy.</source>
        <translation>sie ist größer als jede Wiederherstellungskopie.</translation>
    </message>
</context>
<context>
    <name>Tfrm_options</name>
    <message>
        <source>Tobrin Options</source>
        <translation>Tobrin-Optionen</translation>
    </message>
    <message>
        <source>Instruction Sets Used</source>
        <translation>Verwendeter Befehlssatz</translation>
    </message>
    <message>
        <source>Tobrin Mode</source>
        <translation>Tobrin-Modus</translation>
    </message>
    <message>
        <source>Minzel Mode (Minimal Instruction Set + Other Restrictions)</source>
        <translation>Minzel-Modus (minimaler Befehlssatz + weitere Einschränkungen)</translation>
    </message>
    <message>
        <source>Attention: Changeing the option</source>
        <translation>Achtung: Das Ändern der Option</translation>
    </message>
    <message>
        <source>removes RAM content.</source>
        <translation>löscht den RAM-Inhalt.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Tfrm_ramline</name>
    <message>
        <source>Edit RAM Line</source>
        <translation>RAM-Zeile bearbeiten</translation>
    </message>
    <message>
        <source>Set Memory Cell to Zero</source>
        <translation>Speicherzelle auf null setzen</translation>
    </message>
    <message>
        <source>Write To RAM</source>
        <translation>In den RAM schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Hi</source>
        <translation>Hi</translation>
    </message>
    <message>
        <source>Lo</source>
        <translation>Lo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>TimelineModel</name>
    <message>
        <source>code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>clicked %1</source>
        <translation>%1 angeklickt</translation>
    </message>
    <message>
        <source>step failed</source>
        <translation>Schritt fehlgeschlagen</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>%1 aufgezeichnet</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Micro-operation</source>
        <translation>Mikrooperation</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Änderungen</translation>
    </message>
</context>
<context>
    <name>TimelineWindow</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Als CSV speichern…</translation>
    </message>
    <message>
        <source>The oldest entries were dropped to keep the history within its memory; the timeline begins at entry %1.</source>
        <translation>Die ältesten Einträge wurden verworfen, damit der Verlauf in seinem Speicher bleibt; die Zeitleiste beginnt bei Eintrag %1.</translation>
    </message>
    <message>
        <source>Saving the timeline as CSV…</source>
        <translation>Die Zeitleiste wird als CSV gespeichert…</translation>
    </message>
</context>
<context>
    <name>ViewSettings</name>
    <message>
        <source>The view settings file %1 is not a regular file. The window starts with its usual settings, and changes to them are not kept.</source>
        <translation>Die Datei der Ansichtseinstellungen %1 ist keine reguläre Datei. Das Fenster startet mit den üblichen Einstellungen, und Änderungen daran werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The view settings file %1 is larger than %2 bytes. The window starts with its usual settings, and changes to them are not kept until the file is removed.</source>
        <translation>Die Datei der Ansichtseinstellungen %1 ist größer als %2 Byte. Das Fenster startet mit den üblichen Einstellungen, und Änderungen daran werden erst wieder gespeichert, wenn die Datei entfernt ist.</translation>
    </message>
</context>
</TS>
