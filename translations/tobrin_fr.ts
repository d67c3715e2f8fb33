<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Art</name>
    <message>
        <source>MEMORY</source>
        <translation>MÉMOIRE</translation>
    </message>
    <message>
        <source>CONTROL UNIT</source>
        <translation>UNITÉ DE COMMANDE</translation>
    </message>
    <message>
        <source>ARITHMETIC LOGIC UNIT</source>
        <translation>UNITÉ DE CALCUL</translation>
    </message>
    <message>
        <source>Address Bus</source>
        <translation>Bus d&apos;adresses</translation>
    </message>
    <message>
        <source>Data Bus</source>
        <translation>Bus de données</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>d&apos;instruction</translation>
    </message>
    <message>
        <source>Prg. Counter</source>
        <translation>Compteur ordinal</translation>
    </message>
    <message>
        <source>Micro</source>
        <translation>Micro-</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Accumulateur</translation>
    </message>
    <message>
        <source>A microprogrammed computer to explore</source>
        <translation>Un ordinateur microprogrammé à explorer</translation>
    </message>
</context>
<context>
    <name>CheckWords</name>
    <message>
        <source>cell %1</source>
        <translation>cellule %1</translation>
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
        <translation>réussi</translation>
    </message>
    <message>
        <source>failed: a checked value differs</source>
        <translation>échec : une valeur vérifiée diffère</translation>
    </message>
    <message>
        <source>failed: step limit, %1</source>
        <translation>échec : limite de pas, %1</translation>
    </message>
    <message>
        <source>failed: micro code error, %1</source>
        <translation>échec : erreur du microcode, %1</translation>
    </message>
    <message>
        <source>failed: not run, %1</source>
        <translation>échec : non exécuté, %1</translation>
    </message>
    <message>
        <source>Minzel mode</source>
        <translation>mode Minzel</translation>
    </message>
    <message>
        <source>Tobrin mode</source>
        <translation>mode Tobrin</translation>
    </message>
    <message>
        <source>Checked: the micro code set in the window, on the exercise&apos;s programs.</source>
        <translation>Vérifié : le jeu de microcode de la fenêtre, sur les programmes de l&apos;exercice.</translation>
    </message>
    <message>
        <source>Checked: the program in the window.</source>
        <translation>Vérifié : le programme de la fenêtre.</translation>
    </message>
    <message>
        <source>The exercise runs in %1; the window is in %2.</source>
        <translation>L&apos;exercice s&apos;exécute en %1 ; la fenêtre est en %2.</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>Non vérifié : %1</translation>
    </message>
    <message>
        <source>%1 of %2 cases passed, %3 of %4 points.</source>
        <translation>%1 cas réussis sur %2, %3 points sur %4.</translation>
    </message>
    <message>
        <source>1 hidden case not shown.</source>
        <translation>1 cas caché non affiché.</translation>
    </message>
    <message>
        <source>%1 hidden cases not shown.</source>
        <translation>%1 cas cachés non affichés.</translation>
    </message>
    <message>
        <source>not halted</source>
        <translation>non arrêté</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>The exercise cannot be used.

%1</source>
        <translation>L&apos;exercice ne peut pas être utilisé.

%1</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Got</source>
        <translation>Obtenu</translation>
    </message>
    <message>
        <source>The program ran on the exercise&apos;s micro code, as it does when the class is graded; the micro code in the window differs from it.</source>
        <translation>Le programme s&apos;est exécuté sur le microcode de l&apos;exercice, comme lors de la notation de la classe ; le microcode de la fenêtre en diffère.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Checking the program: %1 of %2 cases done.</source>
        <translation>Vérification du programme : %1 cas sur %2 terminés.</translation>
    </message>
    <message>
        <source>micro-operations</source>
        <translation>micro-opérations</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>instructions</translation>
    </message>
    <message>
        <source>micro-operations of a recorded instruction</source>
        <translation>micro-opérations d&apos;une instruction enregistrée</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>failed: took more than its limit</source>
        <translation>échec : a pris plus que sa limite</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>End Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Tobrin micro code</source>
        <translation>Microcode Tobrin</translation>
    </message>
    <message>
        <source>Tobrin instruction names</source>
        <translation>Noms d&apos;instructions Tobrin</translation>
    </message>
    <message>
        <source>Tobrin RAM file</source>
        <translation>Fichier RAM Tobrin</translation>
    </message>
    <message>
        <source>Minzel instructions in Tobrin format</source>
        <translation>Instructions Minzel au format Tobrin</translation>
    </message>
    <message>
        <source>Minzel machine program</source>
        <translation>Programme machine Minzel</translation>
    </message>
</context>
<context>
    <name>InstructionSetWindow</name>
    <message>
        <source>%1 micro-operations, up to &quot;ins-&gt;mc&quot;</source>
        <translation>%1 micro-opérations, jusqu&apos;à &quot;ins-&gt;mc&quot; inclus</translation>
    </message>
    <message>
        <source>%1 micro-operations, returning to 000 with &quot;mc:=0&quot; before any &quot;ins-&gt;mc&quot;</source>
        <translation>%1 micro-opérations, revient à 000 par &quot;mc:=0&quot; avant tout &quot;ins-&gt;mc&quot;</translation>
    </message>
    <message>
        <source>%1 micro-operations, running past address 199</source>
        <translation>%1 micro-opérations, dépasse l&apos;adresse 199</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Jeu d&apos;instructions</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Micro-operation</source>
        <translation>Micro-opération</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Instruction set</source>
        <translation>Jeu d&apos;instructions</translation>
    </message>
    <message>
        <source>Each instruction with its code, its name and how many micro-operations it takes with the fetch, then its micro-operations in the order they run</source>
        <translation>Chaque instruction avec son code, son nom et le nombre de micro-opérations qu&apos;elle prend avec la phase de recherche, puis ses micro-opérations dans l&apos;ordre où elles s&apos;exécutent</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>Phase de recherche</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>RAM Address</source>
        <translation>Adresse RAM</translation>
    </message>
    <message>
        <source>The RAM address the address bus selects</source>
        <translation>L&apos;adresse RAM que sélectionne le bus d&apos;adresses</translation>
    </message>
    <message>
        <source>RAM Data</source>
        <translation>Données de la RAM</translation>
    </message>
    <message>
        <source>The RAM cell the address bus selects</source>
        <translation>La cellule de la RAM que sélectionne le bus d&apos;adresses</translation>
    </message>
    <message>
        <source>Address Bus</source>
        <translation>Bus d&apos;adresses</translation>
    </message>
    <message>
        <source>The value on the address bus</source>
        <translation>La valeur sur le bus d&apos;adresses</translation>
    </message>
    <message>
        <source>Data Bus</source>
        <translation>Bus de données</translation>
    </message>
    <message>
        <source>The value on the data bus</source>
        <translation>La valeur sur le bus de données</translation>
    </message>
    <message>
        <source>Instruction Register Operation</source>
        <translation>Registre d&apos;instruction, opération</translation>
    </message>
    <message>
        <source>The operation code in the instruction register</source>
        <translation>Le code opération dans le registre d&apos;instruction</translation>
    </message>
    <message>
        <source>Instruction Register Address</source>
        <translation>Registre d&apos;instruction, adresse</translation>
    </message>
    <message>
        <source>The address part of the instruction register</source>
        <translation>La partie adresse du registre d&apos;instruction</translation>
    </message>
    <message>
        <source>Program Counter</source>
        <translation>Compteur ordinal</translation>
    </message>
    <message>
        <source>The address of the next instruction</source>
        <translation>L&apos;adresse de la prochaine instruction</translation>
    </message>
    <message>
        <source>Micro Program Counter Operation</source>
        <translation>Compteur de micro-programme, opération</translation>
    </message>
    <message>
        <source>The operation whose micro program runs</source>
        <translation>L&apos;opération dont le micro-programme s&apos;exécute</translation>
    </message>
    <message>
        <source>Micro Program Counter Step</source>
        <translation>Compteur de micro-programme, pas</translation>
    </message>
    <message>
        <source>The step within the operation&apos;s micro program</source>
        <translation>Le pas dans le micro-programme de l&apos;opération</translation>
    </message>
    <message>
        <source>Current Micro-Operation</source>
        <translation>Micro-opération courante</translation>
    </message>
    <message>
        <source>The micro-operation at the micro program counter</source>
        <translation>La micro-opération à l&apos;adresse du compteur de micro-programme</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Accumulateur</translation>
    </message>
    <message>
        <source>The value in the accumulator of the ALU</source>
        <translation>La valeur dans l&apos;accumulateur de l&apos;UAL</translation>
    </message>
    <message>
        <source>Minzel Mode</source>
        <translation>Mode Minzel</translation>
    </message>
    <message>
        <source>Set Address Bus</source>
        <translation>Placer sur le bus d&apos;adresses</translation>
    </message>
    <message>
        <source>Puts the value typed beside it on the address bus</source>
        <translation>Place sur le bus d&apos;adresses la valeur saisie à côté</translation>
    </message>
    <message>
        <source>Set Data Bus</source>
        <translation>Placer sur le bus de données</translation>
    </message>
    <message>
        <source>Puts the value typed beside it on the data bus</source>
        <translation>Place sur le bus de données la valeur saisie à côté</translation>
    </message>
    <message>
        <source>Set Address Bus value</source>
        <translation>Valeur pour le bus d&apos;adresses</translation>
    </message>
    <message>
        <source>The value Set Address Bus puts on the address bus</source>
        <translation>La valeur que « Placer sur le bus d&apos;adresses » place sur le bus d&apos;adresses</translation>
    </message>
    <message>
        <source>Set Data Bus value</source>
        <translation>Valeur pour le bus de données</translation>
    </message>
    <message>
        <source>The value Set Data Bus puts on the data bus</source>
        <translation>La valeur que « Placer sur le bus de données » place sur le bus de données</translation>
    </message>
    <message>
        <source>Address|High|Low|Assembler|Operand</source>
        <translation>Adresse|Poids fort|Poids faible|Assembleur|Opérande</translation>
    </message>
    <message>
        <source>Program (RAM)</source>
        <translation>Programme (RAM)</translation>
    </message>
    <message>
        <source>The RAM as a program, one row per address</source>
        <translation>La RAM vue comme programme, une ligne par adresse</translation>
    </message>
    <message>
        <source>Address|Micro-Operation</source>
        <translation>Adresse|Micro-opération</translation>
    </message>
    <message>
        <source>Micro Program Memory</source>
        <translation>Mémoire de micro-programme</translation>
    </message>
    <message>
        <source>The micro program, one micro-operation per row</source>
        <translation>Le micro-programme, une micro-opération par ligne</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>The RAM, run and micro code buttons</source>
        <translation>Les boutons de la RAM, de l&apos;exécution et du microcode</translation>
    </message>
    <message>
        <source>Data (RAM)</source>
        <translation>Données (RAM)</translation>
    </message>
    <message>
        <source>The RAM as data, one row per address</source>
        <translation>La RAM vue comme données, une ligne par adresse</translation>
    </message>
    <message>
        <source>Control Unit</source>
        <translation>Unité de
commande</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Macro Code</source>
        <translation>Code macro</translation>
    </message>
    <message>
        <source>Show Control Unit</source>
        <translation>Afficher l&apos;unité de commande</translation>
    </message>
    <message>
        <source>Shows or covers the control unit</source>
        <translation>Affiche ou masque l&apos;unité de commande</translation>
    </message>
    <message>
        <source>Control Unit shown</source>
        <translation>Unité de commande affichée</translation>
    </message>
    <message>
        <source>Checked while the control unit is shown</source>
        <translation>Coché tant que l&apos;unité de commande est affichée</translation>
    </message>
    <message>
        <source>Micro Code</source>
        <translation>Microcode</translation>
    </message>
    <message>
        <source>Options (Tobrin/Minzel Mode)</source>
        <translation>Options (mode Tobrin/Minzel)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Chooses between Tobrin and Minzel mode</source>
        <translation>Choisit entre le mode Tobrin et le mode Minzel</translation>
    </message>
    <message>
        <source>New RAM</source>
        <translation>Nouvelle RAM</translation>
    </message>
    <message>
        <source>Empties the RAM</source>
        <translation>Vide la RAM</translation>
    </message>
    <message>
        <source>Open RAM</source>
        <translation>Ouvrir la RAM</translation>
    </message>
    <message>
        <source>Reads a program into the RAM from a file</source>
        <translation>Charge dans la RAM un programme depuis un fichier</translation>
    </message>
    <message>
        <source>Save RAM as Tobrin File</source>
        <translation>Enregistrer la RAM comme fichier Tobrin</translation>
    </message>
    <message>
        <source>Writes the RAM to a Tobrin file</source>
        <translation>Écrit la RAM dans un fichier Tobrin</translation>
    </message>
    <message>
        <source>Export RAM as Minzel File</source>
        <translation>Exporter la RAM en fichier Minzel</translation>
    </message>
    <message>
        <source>Writes the RAM to a Minzel file</source>
        <translation>Écrit la RAM dans un fichier Minzel</translation>
    </message>
    <message>
        <source>One Macro Step</source>
        <translation>Avancer d&apos;un pas macro</translation>
    </message>
    <message>
        <source>Runs the next instruction</source>
        <translation>Exécute l&apos;instruction suivante</translation>
    </message>
    <message>
        <source>Run Macro Code</source>
        <translation>Exécuter le code macro</translation>
    </message>
    <message>
        <source>Runs the program until it stops or is paused</source>
        <translation>Exécute le programme jusqu&apos;à ce qu&apos;il s&apos;arrête ou soit mis en pause</translation>
    </message>
    <message>
        <source>Run Speed</source>
        <translation>Vitesse d&apos;exécution</translation>
    </message>
    <message>
        <source>How fast Run Macro Code steps</source>
        <translation>La vitesse à laquelle « Exécuter le code macro » avance</translation>
    </message>
    <message>
        <source>Pause Running</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Pauses a running program</source>
        <translation>Met en pause le programme en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Stops a run and resets the registers</source>
        <translation>Interrompt l&apos;exécution et remet les registres à zéro</translation>
    </message>
    <message>
        <source>Open Micro Program Memory</source>
        <translation>Ouvrir la mémoire de micro-programme</translation>
    </message>
    <message>
        <source>Reads a micro program from a file</source>
        <translation>Charge un micro-programme depuis un fichier</translation>
    </message>
    <message>
        <source>Save Micro Program</source>
        <translation>Enregistrer le micro-programme</translation>
    </message>
    <message>
        <source>Writes the micro program to a file</source>
        <translation>Écrit le micro-programme dans un fichier</translation>
    </message>
    <message>
        <source>One Micro Step</source>
        <translation>Avancer d&apos;un pas micro</translation>
    </message>
    <message>
        <source>Runs the next micro-operation</source>
        <translation>Exécute la micro-opération suivante</translation>
    </message>
    <message>
        <source>Record Macro</source>
        <translation>Enregistrement de macro</translation>
    </message>
    <message>
        <source>Records clicked micro-operations as a new macro</source>
        <translation>Enregistre les micro-opérations cliquées comme nouvelle macro</translation>
    </message>
    <message>
        <source>Address in Micro Program Memomry for the new Macro</source>
        <translation>Adresse en mémoire de micro-programme pour la nouvelle macro</translation>
    </message>
    <message>
        <source>Address of the new Macro</source>
        <translation>Adresse de la nouvelle macro</translation>
    </message>
    <message>
        <source>Where in the micro program memory the recorded macro goes</source>
        <translation>L&apos;endroit de la mémoire de micro-programme où va la macro enregistrée</translation>
    </message>
    <message>
        <source>Name for the new Macro</source>
        <translation>Nom pour la nouvelle macro</translation>
    </message>
    <message>
        <source>Name of the new Macro</source>
        <translation>Nom de la nouvelle macro</translation>
    </message>
    <message>
        <source>The name the recorded macro is given</source>
        <translation>Le nom donné à la macro enregistrée</translation>
    </message>
    <message>
        <source>to</source>
        <translation>vers</translation>
    </message>
    <message>
        <source>Runs the micro-operation %1 once</source>
        <translation>Exécute une fois la micro-opération %1</translation>
    </message>
    <message>
        <source>Data Bus -&gt; RAM</source>
        <translation>Bus de données -&gt; RAM</translation>
    </message>
    <message>
        <source>RAM -&gt; Data Bus</source>
        <translation>RAM -&gt; bus de données</translation>
    </message>
    <message>
        <source>Data Bus -&gt; Command Register</source>
        <translation>Bus de données -&gt; registre d&apos;instruction</translation>
    </message>
    <message>
        <source>Command Register -&gt; Address Bus</source>
        <translation>Registre d&apos;instruction -&gt; bus d&apos;adresses</translation>
    </message>
    <message>
        <source>Command Operation Code sets Micro Program Counter</source>
        <translation>Le code opération de l&apos;instruction fixe le compteur de micro-programme</translation>
    </message>
    <message>
        <source>Reset Micro Program Counter</source>
        <translation>Remettre à zéro le compteur de micro-programme</translation>
    </message>
    <message>
        <source>Program Counter -&gt;Address Bus</source>
        <translation>Compteur ordinal -&gt; bus d&apos;adresses</translation>
    </message>
    <message>
        <source>Increment Program Counter</source>
        <translation>Incrémenter le compteur ordinal</translation>
    </message>
    <message>
        <source>Increment Program Counter if ALU=0</source>
        <translation>Incrémenter le compteur ordinal si UAL=0</translation>
    </message>
    <message>
        <source>Command Operand -&gt; Program Counter</source>
        <translation>Opérande de l&apos;instruction -&gt; compteur ordinal</translation>
    </message>
    <message>
        <source>Reset ALU</source>
        <translation>Remettre l&apos;UAL à zéro</translation>
    </message>
    <message>
        <source>Add Data Bus to ALU</source>
        <translation>Ajouter le bus de données à l&apos;UAL</translation>
    </message>
    <message>
        <source>Subtract Data Bus from ALU</source>
        <translation>Soustraire le bus de données de l&apos;UAL</translation>
    </message>
    <message>
        <source>ALU -&gt; Data Bus</source>
        <translation>UAL -&gt; bus de données</translation>
    </message>
    <message>
        <source>Increment ALU</source>
        <translation>Incrémenter l&apos;UAL</translation>
    </message>
    <message>
        <source>Decrement ALU</source>
        <translation>Décrémenter l&apos;UAL</translation>
    </message>
    <message>
        <source>Data Bus -&gt; ALU</source>
        <translation>Bus de données -&gt; UAL</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New RAM</source>
        <translation>&amp;Nouvelle RAM</translation>
    </message>
    <message>
        <source>&amp;Open RAM…</source>
        <translation>&amp;Ouvrir la RAM…</translation>
    </message>
    <message>
        <source>&amp;Save RAM as Tobrin File…</source>
        <translation>&amp;Enregistrer la RAM comme fichier Tobrin…</translation>
    </message>
    <message>
        <source>&amp;Export RAM as Minzel File…</source>
        <translation>E&amp;xporter la RAM en fichier Minzel…</translation>
    </message>
    <message>
        <source>&amp;Check Program…</source>
        <translation>&amp;Vérifier le programme…</translation>
    </message>
    <message>
        <source>O&amp;ptions (Tobrin/Minzel Mode)…</source>
        <translation>O&amp;ptions (mode Tobrin/Minzel)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;xécution</translation>
    </message>
    <message>
        <source>One &amp;Macro Step</source>
        <translation>Avancer d&apos;un pas &amp;macro</translation>
    </message>
    <message>
        <source>&amp;Run Macro Code</source>
        <translation>&amp;Exécuter le code macro</translation>
    </message>
    <message>
        <source>&amp;Pause Running</source>
        <translation>Mettre en &amp;pause</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Re&amp;culer d&apos;un pas</translation>
    </message>
    <message>
        <source>Macro Step Bac&amp;k</source>
        <translation>Reculer d&apos;un pas macr&amp;o</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Ré&amp;tablir</translation>
    </message>
    <message>
        <source>&amp;Toggle Breakpoint</source>
        <translation>&amp;Basculer le point d&apos;arrêt</translation>
    </message>
    <message>
        <source>&amp;Micro Code</source>
        <translation>&amp;Microcode</translation>
    </message>
    <message>
        <source>&amp;Open Micro Program Memory…</source>
        <translation>&amp;Ouvrir la mémoire de micro-programme…</translation>
    </message>
    <message>
        <source>&amp;Save Micro Program…</source>
        <translation>&amp;Enregistrer le micro-programme…</translation>
    </message>
    <message>
        <source>&amp;Record Macro</source>
        <translation>Enregistrement de &amp;macro</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Show &amp;Control Unit</source>
        <translation>Afficher l&apos;&amp;unité de commande</translation>
    </message>
    <message>
        <source>&amp;Timeline…</source>
        <translation>&amp;Chronologie…</translation>
    </message>
    <message>
        <source>&amp;Narration Line</source>
        <translation>Ligne d&apos;&amp;explication</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reference</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Tobrin</source>
        <translation>À &amp;propos de Tobrin</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation>&amp;Présentation</translation>
    </message>
    <message>
        <source> (also %1)</source>
        <translation> (aussi %1)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>C&amp;ontraste élevé</translation>
    </message>
    <message>
        <source>One &amp;Micro Step</source>
        <translation>Avancer d&apos;un &amp;pas micro</translation>
    </message>
    <message>
        <source>&amp;Instruction Set</source>
        <translation>&amp;Jeu d&apos;instructions</translation>
    </message>
    <message>
        <source>Co&amp;unts Line</source>
        <translation>Ligne des co&amp;mptes</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>%1 is not a valid integer.</source>
        <translation>%1 n&apos;est pas un entier valide.</translation>
    </message>
    <message>
        <source>%1 is not a valid integer; it holds a NUL byte (\0), so this may not be a text file.</source>
        <translation>%1 n&apos;est pas un entier valide ; il contient un octet NUL (\0), ce n&apos;est donc peut-être pas un fichier texte.</translation>
    </message>
    <message>
        <source>an empty line is not a valid integer.</source>
        <translation>une ligne vide n&apos;est pas un entier valide.</translation>
    </message>
    <message>
        <source>%1 is too long to be read as a number.</source>
        <translation>%1 est trop long pour être lu comme un nombre.</translation>
    </message>
    <message>
        <source>%1 is too small to be read as a number.</source>
        <translation>%1 est trop petit pour être lu comme un nombre.</translation>
    </message>
    <message>
        <source>%1 is too large to be read as a number.</source>
        <translation>%1 est trop grand pour être lu comme un nombre.</translation>
    </message>
    <message>
        <source>%1 is outside the range of a memory cell (0 to %2).</source>
        <translation>%1 est hors de la plage d&apos;une cellule mémoire (0 à %2).</translation>
    </message>
    <message>
        <source>the file ends before this line; a RAM file has %1 lines.</source>
        <translation>le fichier se termine avant cette ligne ; un fichier RAM compte %1 lignes.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read %1: there is not enough memory</source>
        <translation>Impossible de lire %1 : mémoire insuffisante</translation>
    </message>
    <message>
        <source>%1 looks like UTF-16 text (&quot;Unicode&quot;); save it as plain text (ANSI or UTF-8) and open it again.</source>
        <translation>%1 semble être du texte UTF-16 (&quot;Unicode&quot;) ; enregistrez-le en texte brut (ANSI ou UTF-8) puis rouvrez-le.</translation>
    </message>
    <message>
        <source>Program ist too long to fit Minzel architecture (i.e. &gt;64 Bytes)</source>
        <translation>Le programme est trop long pour l&apos;architecture Minzel (c.-à-d. &gt;64 octets)</translation>
    </message>
    <message>
        <source>Too large numbers (i.e.&gt;255) or addresses out of range (i.e.&gt;63)</source>
        <translation>Nombres trop grands (c.-à-d. &gt;255) ou adresses hors limites (c.-à-d. &gt;63)</translation>
    </message>
    <message>
        <source>Only Programs in Minzel Mode can be exported to Minzel files</source>
        <translation>Seuls les programmes en mode Minzel peuvent être exportés en fichiers Minzel</translation>
    </message>
    <message>
        <source>Standard micro codes are protected.</source>
        <translation>Les microcodes standard sont protégés.</translation>
    </message>
    <message>
        <source>Tobrin has reached the end of the program.</source>
        <translation>Tobrin a atteint la fin du programme.</translation>
    </message>
    <message>
        <source>The micro code ran past the end of the micro program memory (address 199) without returning to 000 with &quot;mc:=0&quot;. The micro program counter was set back to 000 and running was stopped.</source>
        <translation>Le microcode a dépassé la fin de la mémoire de micro-programme (adresse 199) sans revenir à 000 par &quot;mc:=0&quot;. Le compteur de micro-programme a été remis à 000 et l&apos;exécution a été interrompue.</translation>
    </message>
    <message>
        <source>The micro code did not return to 000 within 10000 micro-operations, so this instruction never ends (does it miss &quot;mc:=0&quot;, or restart itself with &quot;ins-&gt;mc&quot;?). The micro program counter was set back to 000 and running was stopped.</source>
        <translation>Le microcode n&apos;est pas revenu à 000 en 10000 micro-opérations : cette instruction ne se termine donc jamais (manque-t-il &quot;mc:=0&quot;, ou se relance-t-elle avec &quot;ins-&gt;mc&quot; ?). Le compteur de micro-programme a été remis à 000 et l&apos;exécution a été interrompue.</translation>
    </message>
    <message>
        <source>The micro program memory is full: address 199 was the last one. The micro-operation was executed but not recorded, and recording has ended.</source>
        <translation>La mémoire de micro-programme est pleine : l&apos;adresse 199 était la dernière. La micro-opération a été exécutée mais pas enregistrée, et l&apos;enregistrement est terminé.</translation>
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
        <translation>RAM %1 : %2 → %3</translation>
    </message>
    <message>
        <source>mpm %1: %2 → %3</source>
        <translation>mpm %1 : %2 → %3</translation>
    </message>
    <message>
        <source>name %1: &quot;%2&quot; → &quot;%3&quot;</source>
        <translation>nom %1 : &quot;%2&quot; → &quot;%3&quot;</translation>
    </message>
    <message>
        <source>instruction mark %1 → %2</source>
        <translation>marque d&apos;instruction %1 → %2</translation>
    </message>
    <message>
        <source>data mark %1 → %2</source>
        <translation>marque de données %1 → %2</translation>
    </message>
    <message>
        <source>recording off → on</source>
        <translation>enregistrement désactivé → activé</translation>
    </message>
    <message>
        <source>recording on → off</source>
        <translation>enregistrement activé → désactivé</translation>
    </message>
    <message>
        <source>record address %1 → %2</source>
        <translation>adresse d&apos;enregistrement %1 → %2</translation>
    </message>
    <message>
        <source>last macro %1 → %2</source>
        <translation>dernière macro %1 → %2</translation>
    </message>
    <message>
        <source>mode Tobrin → Minzel</source>
        <translation>mode Tobrin → Minzel</translation>
    </message>
    <message>
        <source>mode Minzel → Tobrin</source>
        <translation>mode Minzel → Tobrin</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>mode must be &quot;tobrin&quot; or &quot;minzel&quot;, not %1</source>
        <translation>mode doit valoir &quot;tobrin&quot; ou &quot;minzel&quot;, pas %1</translation>
    </message>
    <message>
        <source>kind must be &quot;program&quot; or &quot;micro_code&quot;, not %1</source>
        <translation>kind doit valoir &quot;program&quot; ou &quot;micro_code&quot;, pas %1</translation>
    </message>
    <message>
        <source>micro_code belongs to program exercises: here the pupils hand in the micro code</source>
        <translation>micro_code est réservé aux exercices de programmation : ici, les élèves rendent le microcode</translation>
    </message>
    <message>
        <source>micro_code must be &quot;standard&quot; or a file NAME.mpc (its names in NAME.nam beside it), not %1</source>
        <translation>micro_code doit valoir &quot;standard&quot; ou un fichier NAME.mpc (avec ses noms dans NAME.nam à côté), pas %1</translation>
    </message>
    <message>
        <source>keep_fetch belongs to micro code exercises: in a program exercise the micro code is the teacher&apos;s</source>
        <translation>keep_fetch est réservé aux exercices de microcode : dans un exercice de programmation, le microcode est celui de l&apos;enseignant</translation>
    </message>
    <message>
        <source>the exercise has no case: add one or more [[case]] tables</source>
        <translation>l&apos;exercice n&apos;a aucun cas : ajoutez une ou plusieurs tables [[case]]</translation>
    </message>
    <message>
        <source>case must be written as [[case]] tables, one for each case</source>
        <translation>case doit s&apos;écrire sous forme de tables [[case]], une par cas</translation>
    </message>
    <message>
        <source>more than %1 cases</source>
        <translation>plus de %1 cas</translation>
    </message>
    <message>
        <source>case %1 has no program to run: give program = &quot;FILE&quot; in the case or above the cases</source>
        <translation>le cas %1 n&apos;a aucun programme à exécuter : indiquez program = &quot;FILE&quot; dans le cas ou au-dessus des cas</translation>
    </message>
    <message>
        <source>a second case named %1: names must differ</source>
        <translation>un deuxième cas nommé %1 : les noms doivent être différents</translation>
    </message>
    <message>
        <source>unknown key %1 (known: %2)</source>
        <translation>clé inconnue %1 (clés connues : %2)</translation>
    </message>
    <message>
        <source>unknown key %1 in the case of line %2 (known: %3)</source>
        <translation>clé inconnue %1 dans le cas de la ligne %2 (clés connues : %3)</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes, not %2</source>
        <translation>%1 doit être un texte entre guillemets, pas %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>il manque %1</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <translation>%1 doit valoir true ou false, pas %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 doit être un nombre entier, pas %2</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3..%4</source>
        <translation>%1 vaut %2, hors de %3..%4</translation>
    </message>
    <message>
        <source>program belongs to micro code exercises: here the pupils hand in the program</source>
        <translation>program est réservé aux exercices de microcode : ici, les élèves rendent le programme</translation>
    </message>
    <message>
        <source>program %1 must end in .ram (Tobrin) or .mit or .mma (Minzel), in small letters</source>
        <translation>program %1 doit se terminer par .ram (Tobrin) ou par .mit ou .mma (Minzel), en minuscules</translation>
    </message>
    <message>
        <source>program %1 does not fit mode &quot;%2&quot;: Tobrin programs end in .ram, Minzel programs in .mit or .mma</source>
        <translation>program %1 ne correspond pas au mode &quot;%2&quot; : les programmes Tobrin se terminent par .ram, les programmes Minzel par .mit ou .mma</translation>
    </message>
    <message>
        <source>%1: %2 is not a cell address (0..999)</source>
        <translation>%1 : %2 n&apos;est pas une adresse de cellule (0..999)</translation>
    </message>
    <message>
        <source>%1: %2 is not a cell address (0..999), nor acc or pc</source>
        <translation>%1 : %2 n&apos;est ni une adresse de cellule (0..999), ni acc, ni pc</translation>
    </message>
    <message>
        <source>%1: cell address %2 is outside 0..999</source>
        <translation>%1 : l&apos;adresse de cellule %2 est hors de 0..999</translation>
    </message>
    <message>
        <source>%1 of cell %2</source>
        <translation>%1 de la cellule %2</translation>
    </message>
    <message>
        <source>%1: cell %2 is given twice</source>
        <translation>%1 : la cellule %2 est donnée deux fois</translation>
    </message>
    <message>
        <source>%1 must be a table of cells, for example %1 = { 20 = 6, 21 = 7 }, not %2</source>
        <translation>%1 doit être une table de cellules, par exemple %1 = { 20 = 6, 21 = 7 }, pas %2</translation>
    </message>
    <message>
        <source>case %1 checks nothing: give expect = { ADDRESS = VALUE, ... } (acc and pc may be checked as well)</source>
        <translation>le cas %1 ne vérifie rien : indiquez expect = { ADDRESS = VALUE, ... } (acc et pc peuvent aussi être vérifiés)</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters.</source>
        <translation>la ligne dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines; is it an exercise file?</source>
        <translation>%1 compte plus de %2 lignes ; est-ce bien un fichier d&apos;exercice ?</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>une table</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>a number with a fraction</source>
        <translation>un nombre décimal</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a date or time</source>
        <translation>une date ou une heure</translation>
    </message>
    <message>
        <source>the fetch routine (cells 000..009) must stay as in the standard set: cell %1 holds %2, the standard set %3</source>
        <translation>le microcode de la phase de recherche (cellules 000..009) doit rester celui du jeu standard : la cellule %1 contient %2, le jeu standard %3</translation>
    </message>
    <message>
        <source>did not halt within %1 macro steps</source>
        <translation>ne s&apos;est pas arrêté en %1 pas macro</translation>
    </message>
    <message>
        <source>not run</source>
        <translation>non exécuté</translation>
    </message>
    <message>
        <source>this exercise takes %1 files</source>
        <translation>cet exercice attend des fichiers %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>the folder could not be searched: %1</source>
        <translation>le dossier n&apos;a pas pu être parcouru : %1</translation>
    </message>
    <message>
        <source>the folder holds no %1 file</source>
        <translation>le dossier ne contient aucun fichier %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>a character that is not ASCII may stand only in a quoted text or a comment</source>
        <translation>un caractère hors ASCII ne peut figurer que dans un texte entre guillemets ou dans un commentaire</translation>
    </message>
    <message>
        <source>a table header such as [[case]] begins with a name or a quoted name</source>
        <translation>un en-tête de table comme [[case]] commence par un nom, entre guillemets ou non</translation>
    </message>
    <message>
        <source>The saved session cannot be restored: %1</source>
        <translation>La session enregistrée ne peut pas être restaurée : %1</translation>
    </message>
    <message>
        <source>it is not a saved session.</source>
        <translation>ce n&apos;est pas une session enregistrée.</translation>
    </message>
    <message>
        <source>it was saved in format %1; this version reads format %2.</source>
        <translation>elle a été enregistrée au format %1 ; cette version lit le format %2.</translation>
    </message>
    <message>
        <source>it ends before %1.</source>
        <translation>elle se termine avant %1.</translation>
    </message>
    <message>
        <source>it goes on after its end.</source>
        <translation>elle continue après sa fin.</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4.</source>
        <translation>%1 vaut %2, hors de l&apos;intervalle %3 à %4.</translation>
    </message>
    <message>
        <source>%1 micro-operations with the fetch</source>
        <translation>%1 micro-opérations avec la phase de recherche</translation>
    </message>
    <message>
        <source>at least %1 micro-operations with the fetch: &quot;ins-&gt;mc&quot; goes on in the instruction it loaded into the command register</source>
        <translation>au moins %1 micro-opérations avec la phase de recherche : &quot;ins-&gt;mc&quot; continue dans l&apos;instruction qu&apos;elle a chargée dans le registre d&apos;instruction</translation>
    </message>
    <message>
        <source>never ends: &quot;ins-&gt;mc&quot; starts this instruction again after %1 micro-operations with the fetch</source>
        <translation>ne se termine jamais : &quot;ins-&gt;mc&quot; recommence cette instruction après %1 micro-opérations avec la phase de recherche</translation>
    </message>
    <message>
        <source>runs past address 199 after %1 micro-operations with the fetch, without returning to 000</source>
        <translation>dépasse l&apos;adresse 199 après %1 micro-opérations avec la phase de recherche, sans revenir à 000</translation>
    </message>
    <message>
        <source>never runs: the fetch at 000 does not reach &quot;ins-&gt;mc&quot;</source>
        <translation>ne s&apos;exécute jamais : la phase de recherche à partir de 000 n&apos;atteint pas &quot;ins-&gt;mc&quot;</translation>
    </message>
    <message>
        <source>byte %1 is not part of a character: the file must be UTF-8 text</source>
        <translation>l&apos;octet %1 ne fait partie d&apos;aucun caractère : le fichier doit être un texte UTF-8</translation>
    </message>
    <message>
        <source>the end of the line</source>
        <translation>la fin de la ligne</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>la fin du fichier</translation>
    </message>
    <message>
        <source>a key is expected here, such as title or &quot;title&quot;, not %1</source>
        <translation>une clé comme title ou &quot;title&quot; est attendue ici, pas %1</translation>
    </message>
    <message>
        <source>= is expected after the key %1, not %2</source>
        <translation>= est attendu après la clé %1, pas %2</translation>
    </message>
    <message>
        <source>a value is expected here, not %1</source>
        <translation>une valeur est attendue ici, pas %1</translation>
    </message>
    <message>
        <source>%1 is not a value: texts stand in quotes, numbers are written in digits, and true and false in small letters</source>
        <translation>%1 n&apos;est pas une valeur : les textes sont entre guillemets, les nombres s&apos;écrivent en chiffres, true et false en minuscules</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>le nombre %1 est trop grand</translation>
    </message>
    <message>
        <source>only a comment may follow on the line, not %1</source>
        <translation>seul un commentaire peut suivre sur la ligne, pas %1</translation>
    </message>
    <message>
        <source>the text is not closed on its line: it ends in the same quote it begins with</source>
        <translation>le texte n&apos;est pas fermé sur sa ligne : il se termine par le guillemet par lequel il commence</translation>
    </message>
    <message>
        <source>the text that begins here with %1 is never closed</source>
        <translation>le texte qui commence ici par %1 n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>unknown escape %1 in a text (known: \b \t \n \f \r \&quot; \\ \uXXXX \UXXXXXXXX)</source>
        <translation>séquence d&apos;échappement inconnue %1 dans un texte (connues : \b \t \n \f \r \&quot; \\ \uXXXX \UXXXXXXXX)</translation>
    </message>
    <message>
        <source>%1 does not name a Unicode character</source>
        <translation>%1 ne désigne aucun caractère Unicode</translation>
    </message>
    <message>
        <source>the control character %1 may not stand in a text or a comment</source>
        <translation>le caractère de contrôle %1 ne peut pas figurer dans un texte ou un commentaire</translation>
    </message>
    <message>
        <source>key %1 is given twice</source>
        <translation>la clé %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>table %1 is given twice</source>
        <translation>la table %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>%1 is already given as a value; nothing can be added to it here</source>
        <translation>%1 est déjà donné comme valeur ; rien ne peut y être ajouté ici</translation>
    </message>
    <message>
        <source>the table header must end in %1, not %2</source>
        <translation>l&apos;en-tête de table doit se terminer par %1, pas par %2</translation>
    </message>
    <message>
        <source>a comma or ] is expected in the list, not %1</source>
        <translation>une virgule ou ] est attendue dans la liste, pas %1</translation>
    </message>
    <message>
        <source>a comma or } is expected in the table, not %1: a table in { } stands on one line</source>
        <translation>une virgule ou } est attendue dans la table, pas %1 : une table entre { } tient sur une ligne</translation>
    </message>
    <message>
        <source>lists and tables are nested more than %1 deep</source>
        <translation>les listes et les tables sont imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>at_most_micro_steps_per_instruction belongs to micro code exercises: it counts the micro-operations of the instructions the pupils record</source>
        <translation>at_most_micro_steps_per_instruction est réservé aux exercices de microcode : il compte les micro-opérations des instructions que les élèves enregistrent</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>micro-operation %1</source>
        <translation>micro-opération %1</translation>
    </message>
    <message>
        <source>%1: nothing changed</source>
        <translation>%1 : rien n&apos;a changé</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Drop programs (.ram, .mit, .mma) or micro code (.mpc with its .nam) to open them</source>
        <translation>Déposez des programmes (.ram, .mit, .mma) ou du microcode (.mpc avec son .nam) pour les ouvrir</translation>
    </message>
    <message>
        <source>%1 is too large to open.</source>
        <translation>%1 est trop volumineux pour être ouvert.</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Copy this link to share the program:</source>
        <translation>Copiez ce lien pour partager le programme :</translation>
    </message>
    <message>
        <source>This browser does not let the page keep your work: it is lost when the page is closed. Save it as a file to keep it.</source>
        <translation>Ce navigateur ne permet pas à la page de conserver votre travail : il sera perdu à la fermeture de la page. Enregistrez-le dans un fichier pour le garder.</translation>
    </message>
    <message>
        <source>The browser has no room left for this page: your work is no longer kept as it changes. Save it as a file to keep it.</source>
        <translation>Le navigateur n&apos;a plus de place pour cette page : votre travail n&apos;est plus conservé au fil des modifications. Enregistrez-le dans un fichier pour le garder.</translation>
    </message>
    <message>
        <source>Your work could not be kept in this browser (%1). Save it as a file to keep it.</source>
        <translation>Votre travail n&apos;a pas pu être conservé dans ce navigateur (%1). Enregistrez-le dans un fichier pour le garder.</translation>
    </message>
    <message>
        <source>The work kept in this browser could not be read, so the page starts empty.</source>
        <translation>Le travail conservé dans ce navigateur n&apos;a pas pu être lu ; la page démarre donc vide.</translation>
    </message>
    <message>
        <source>This link was made by a later version of Tobrin and cannot be opened here. Your own work is as it was.</source>
        <translation>Ce lien a été créé par une version plus récente de Tobrin et ne peut pas être ouvert ici. Votre propre travail est resté tel quel.</translation>
    </message>
    <message>
        <source>This link is not complete or was changed, so nothing was loaded from it. Your own work is as it was.</source>
        <translation>Ce lien est incomplet ou a été modifié ; rien n&apos;en a été chargé. Votre propre travail est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>RamViewPane</name>
    <message>
        <source>Insert Cell before</source>
        <translation>Insérer une cellule avant</translation>
    </message>
    <message>
        <source>Delete Current Cell</source>
        <translation>Supprimer la cellule courante</translation>
    </message>
    <message>
        <source>Toggle Breakpoint (F9)</source>
        <translation>Basculer le point d&apos;arrêt (F9)</translation>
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
        <translation>Utilisation : tobrin-run [options] PROGRAM
              tobrin-run grade [options] EXERCISE SUBMISSION...

Exécute un programme Tobrin sans la fenêtre, comme le ferait &quot;Exécuter le code
macro&quot;, jusqu&apos;à ce que le microcode l&apos;arrête par &quot;stopp&quot;, puis affiche les
registres et chaque cellule de la RAM qui ne vaut pas 00 000.

PROGRAM choisit le mode d&apos;après son extension, écrite exactement ainsi :
  .ram          fichier RAM Tobrin ; mode Tobrin, microcode &quot;standard.mpc&quot;
  .mit          instructions Minzel (format de fichier RAM) ; mode Minzel,
                microcode &quot;standard_minzel.mpc&quot;
  .mma          programme machine Minzel ; mode Minzel, comme .mit
Le jeu standard du mode (.mpc avec son .nam) est cherché dans le répertoire
courant, à côté de tobrin-run, dans le ../share/tobrin voisin de celui-ci et
dans le répertoire de données installé.

Options :
  --micro FILE.mpc   utiliser plutôt ce jeu de microcode ; ses noms sont lus
                     dans le fichier .nam de même nom de base, dans le même
                     répertoire
  --set ADDR=VALUE   placer VALUE (0..%2, soit hi * 1000 + lo) dans la
                     cellule RAM ADDR (0..%3) après le chargement, avant
                     l&apos;exécution ; peut être répété
  --max-steps N      s&apos;arrêter au plus tard après N pas macro, N de 1 à
                     %4 (par défaut %5)
  --expect ADDR=VALUE
                     après l&apos;arrêt, vérifier que la cellule ADDR contient
                     VALUE ; peut être répété
  --trace            afficher une ligne par pas macro : l&apos;adresse de
                     l&apos;instruction, l&apos;instruction avec son nom et l&apos;accumulateur
                     après celle-ci, p. ex. &quot;pc 003  05 010 JMP  acc 00 042&quot;
                     (avec --json, ces lignes vont sur la sortie d&apos;erreur)
  --json             afficher plutôt l&apos;état final comme un seul objet JSON :
                     program, mode, micro_code, outcome, halted, steps,
                     micro_steps et instructions (ce qu&apos;a pris l&apos;exécution),
                     error (seulement en cas d&apos;erreur), registers (pc, ab, db,
                     ins_op, ins_ad, acc, mpc_op, mpc_mc ; mots sous la forme
                     hi * 1000 + lo), ram (les cellules non nulles : address,
                     value, hi, lo) et expectations (address, expected, got,
                     met). outcome vaut l&apos;un de
                     %1.
                     Une erreur d&apos;utilisation ou de fichier donne aussi un
                     objet : program et mode s&apos;ils sont connus, micro_code si
                     --micro a été lu, outcome &quot;error&quot;, halted false, et error,
                     le message.
                     Le JSON est en ASCII pur : les autres caractères sont des
                     échappements \u, et un octet d&apos;un nom de fichier qui n&apos;est
                     pas de l&apos;UTF-8 est écrit sous la forme du texte \xNN (NN
                     étant ses deux chiffres hexadécimaux)
  --break ADDR       s&apos;arrêter avant que l&apos;instruction à l&apos;adresse RAM ADDR
                     (0..%3) ne commence, et afficher l&apos;état comme lors d&apos;un
                     arrêt ; la première instruction s&apos;exécute toujours ; peut
                     être répété
  --trace-csv FILE   écrire dans FILE une ligne par micro-opération au format
                     CSV (RFC 4180, avec une ligne d&apos;en-tête) : index,
                     macro_step, instruction_address, micro_program_address,
                     micro_operation, address_bus, data_bus,
                     instruction_register, program_counter, accumulator et
                     ram_written (la cellule écrite par un &quot;db-&gt;ram&quot;,
                     p. ex. &quot;032: 00 042&quot;) ; un fichier qui ne peut pas être
                     écrit est refusé avant l&apos;exécution (code de sortie 2)
  -h, --help         afficher ce texte

L&apos;état est aussi affiché quand l&apos;exécution se termine à la limite de pas ou sur
une erreur. Les noms, noms de fichiers et messages sont affichés avec leurs
caractères de contrôle et les octets qui ne sont pas de l&apos;UTF-8 rendus
visibles : NUL sous la forme \0, la tabulation sous la forme \t, les autres
sous la forme \xNN.

Noter une classe :
  tobrin-run grade [options] EXERCISE SUBMISSION...
EXERCISE est un fichier d&apos;exercice (TOML : title, task, mode, kind, micro code,
cases ; voir docs/exercises.md). Chaque SUBMISSION est un fichier, ou un dossier
parcouru avec ses sous-dossiers à la recherche de ce que demande l&apos;exercice :
des programmes .ram (mode Tobrin), des programmes .mit et .mma (mode Minzel) ou
du microcode .mpc avec son .nam à côté. Un fichier est désigné par son nom de
fichier, un rendu trouvé dans un dossier par le nom du dossier et son chemin
dans celui-ci. Chaque rendu passe tous les cas de test, y compris les cas
cachés ; le tableau sur la sortie standard montre le résultat de chaque cas
pour chaque rendu, ainsi que les points. Un rendu qui ne peut pas être lu, qui
ne s&apos;arrête pas dans sa limite de pas ou dont le microcode échoue est une
entrée en échec, avec la raison.
  --csv FILE         écrire aussi le tableau en CSV : une ligne par rendu, une
                     colonne par cas (son résultat), points, max_points,
                     passed, error
  --json FILE        écrire aussi chaque résultat en JSON : l&apos;exercice, et un
                     objet par rendu avec, pour chaque cas, outcome, steps,
                     micro_steps, instructions, points et chaque valeur
                     vérifiée, expected (at_most pour un coût) et got
  --junit FILE       écrire aussi du XML JUnit : une suite de tests par rendu,
                     un cas de test JUnit par cas
  --jobs N           noter sur N threads (par défaut : un par cœur)

Codes de sortie :
  0  le programme s&apos;est arrêté et chaque --expect a été satisfait
     grade : chaque rendu a réussi chaque cas
  1  le programme s&apos;est arrêté, mais une cellule ne contenait pas ce
     qu&apos;indiquait --expect
     grade : un rendu a échoué à un cas
  2  mauvaise utilisation, ou un fichier n&apos;a pas pu être lu (absent, ou pas
     dans son format)
     grade : aussi une erreur dans le fichier d&apos;exercice ou dans un fichier
     qu&apos;il nomme, ou un rapport qui n&apos;a pas pu être écrit
  3  la limite de pas a été atteinte avant que le programme ne s&apos;arrête
  4  le microcode a terminé l&apos;exécution sur une erreur (il a dépassé la cellule
     %6, ou une instruction n&apos;est jamais revenue à 000 par &quot;mc:=0&quot;)
  5  l&apos;exécution s&apos;est arrêtée à une adresse --break avant que le programme ne
     s&apos;arrête
</translation>
    </message>
    <message>
        <source>Try &apos;tobrin-run --help&apos; for more.</source>
        <translation>Essayez &apos;tobrin-run --help&apos; pour en savoir plus.</translation>
    </message>
    <message>
        <source>the program did not halt within %1 macro steps (--max-steps sets the limit)</source>
        <translation>le programme ne s&apos;est pas arrêté en %1 pas macro (--max-steps fixe la limite)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--micro %1: a micro code file is named NAME.mpc, its names NAME.nam beside it</source>
        <translation>--micro %1 : un fichier de microcode s&apos;appelle NAME.mpc, et ses noms NAME.nam, à côté</translation>
    </message>
    <message>
        <source>--break %1: the address must be a whole number 0..%2</source>
        <translation>--break %1 : l&apos;adresse doit être un nombre entier 0..%2</translation>
    </message>
    <message>
        <source>--max-steps %1: expected a whole number from 1 to %2</source>
        <translation>--max-steps %1 : nombre entier attendu, de 1 à %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1: expected ADDR=VALUE, for example 20=42</source>
        <translation>%1 : ADDR=VALUE attendu, par exemple 20=42</translation>
    </message>
    <message>
        <source>%1: the address must be a whole number 0..%2</source>
        <translation>%1 : l&apos;adresse doit être un nombre entier 0..%2</translation>
    </message>
    <message>
        <source>%1: the value must be a whole number 0..%2</source>
        <translation>%1 : la valeur doit être un nombre entier 0..%2</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 indiqué deux fois</translation>
    </message>
    <message>
        <source>--jobs %1: expected a whole number from 1 to %2</source>
        <translation>--jobs %1 : nombre entier attendu, de 1 à %2</translation>
    </message>
    <message>
        <source>grade: no exercise file given</source>
        <translation>grade : aucun fichier d&apos;exercice indiqué</translation>
    </message>
    <message>
        <source>grade: no submission given</source>
        <translation>grade : aucun rendu indiqué</translation>
    </message>
    <message>
        <source>grade: an empty submission name</source>
        <translation>grade : un nom de rendu vide</translation>
    </message>
    <message>
        <source>no program file given</source>
        <translation>aucun fichier de programme indiqué</translation>
    </message>
    <message>
        <source>one program file only, got also %1</source>
        <translation>un seul fichier de programme attendu, %1 reçu en plus</translation>
    </message>
    <message>
        <source>%1: a program file ends in .ram (Tobrin) or .mit or .mma (Minzel), in small letters</source>
        <translation>%1 : un fichier de programme se termine par .ram (Tobrin), .mit ou .mma (Minzel), en minuscules</translation>
    </message>
    <message>
        <source>halted after %1 macro steps</source>
        <translation>arrêté après %1 pas macro</translation>
    </message>
    <message>
        <source>not halted: stopped at the limit of %1 macro steps</source>
        <translation>non arrêté : interrompu à la limite de %1 pas macro</translation>
    </message>
    <message>
        <source>stopped by an error in macro step %1</source>
        <translation>interrompu par une erreur au pas macro %1</translation>
    </message>
    <message>
        <source>stopped at breakpoint %1 after %2 macro steps</source>
        <translation>interrompu au point d&apos;arrêt %1 après %2 pas macro</translation>
    </message>
    <message>
        <source>expectation failed: cell %1 expected %2 (%3), got %4 (%5)</source>
        <translation>attente non satisfaite : cellule %1, attendu %2 (%3), obtenu %4 (%5)</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>pc expected %1, got %2</source>
        <translation>pc : attendu %1, obtenu %2</translation>
    </message>
    <message>
        <source>cell %1 expected %2, got %3</source>
        <translation>cellule %1 : attendu %2, obtenu %3</translation>
    </message>
    <message>
        <source>acc expected %1, got %2</source>
        <translation>acc : attendu %1, obtenu %2</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (et %2 autres)</translation>
    </message>
    <message>
        <source>1 submission</source>
        <translation>1 rendu</translation>
    </message>
    <message>
        <source>%1 submissions</source>
        <translation>%1 rendus</translation>
    </message>
    <message>
        <source>1 case</source>
        <translation>1 cas</translation>
    </message>
    <message>
        <source>%1 cases</source>
        <translation>%1 cas</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <translation>%1 : %2, %3, %4</translation>
    </message>
    <message>
        <source>submission</source>
        <translation>rendu</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>cases:</source>
        <translation>cas :</translation>
    </message>
    <message>
        <source>%1 (%2, hidden)</source>
        <translation>%1 (%2, caché)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>marks: ok passed, wrong a value not as expected, steps no halt within the step limit, error the micro code failed, - not run</source>
        <translation>légende : ok réussi, wrong une valeur autre que celle attendue, steps pas d&apos;arrêt dans la limite de pas, error le microcode a échoué, - non exécuté</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>échecs :</translation>
    </message>
    <message>
        <source>not graded: %1</source>
        <translation>non noté : %1</translation>
    </message>
    <message>
        <source>case %1 &quot;%2&quot;: %3: %4</source>
        <translation>cas %1 &quot;%2&quot; : %3 : %4</translation>
    </message>
    <message>
        <source>passed: %1 of %2</source>
        <translation>réussis : %1 sur %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both write to standard output</source>
        <translation>%1 et %2 ne peuvent pas écrire tous deux sur la sortie standard</translation>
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
Sortie standard :
  Un FILE de --trace-csv, --csv, --json ou --junit qui vaut - (ou /dev/stdout)
  est écrit sur la sortie standard, et ce qui y serait affiché sinon (l&apos;état,
  les lignes de trace, le tableau) va sur la sortie d&apos;erreur. Tout autre FILE
  qui existe doit être un fichier ordinaire (ou un lien vers un tel fichier) ;
  un périphérique, un tube ou un répertoire est refusé avant l&apos;exécution
  (code de sortie 2).
</translation>
    </message>
    <message>
        <source>Out of memory: the runner may use at most %1 MB here.</source>
        <translation>Mémoire épuisée : tobrin-run ne peut utiliser ici que %1 Mo au plus.</translation>
    </message>
    <message>
        <source>%1 does not go with --instructions</source>
        <translation>%1 ne va pas avec --instructions</translation>
    </message>
    <message>
        <source>%1 goes with --instructions only</source>
        <translation>%1 ne va qu&apos;avec --instructions</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 ne va pas avec %2</translation>
    </message>
    <message>
        <source>--instructions lists the micro code alone, not %1</source>
        <translation>--instructions liste seulement le microcode, pas %1</translation>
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
Lister le jeu d&apos;instructions :
  tobrin-run --instructions [--micro FILE.mpc | --minzel] [--json]
affiche chaque instruction qui a un nom (son code, son nom, ses micro-opérations
dans l&apos;ordre avec les descriptions de leurs boutons) et le nombre de
micro-opérations qu&apos;un pas macro de cette instruction exécute avec la phase de
recherche (de 000 jusqu&apos;à son premier &quot;ins-&gt;mc&quot;). Le microcode est le jeu
standard de Tobrin, celui de Minzel avec --minzel, ou le jeu que nomme --micro.
Une instruction dont le microcode ne revient pas à 000 par &quot;mc:=0&quot; le dit : elle
recommence avec &quot;ins-&gt;mc&quot;, continue dans l&apos;instruction qu&apos;elle a chargée avec
&quot;db-&gt;ins&quot; et &quot;ins-&gt;mc&quot; (au moins le nombre), ou dépasse la cellule 199. Avec
--json, la même chose en un seul objet : mode, micro_code, fetch (end,
micro_operations) et instructions (code, name, end,
micro_operations_with_fetch, micro_operations : address, code, mnemonic, hint) ;
les fins sont &quot;returns&quot;, &quot;restarts&quot;, &quot;loads_another&quot; et &quot;runs_past_end&quot; (celles
de la phase de recherche &quot;enters_instruction&quot;, &quot;returns_first&quot; et
&quot;runs_past_end&quot;). Code de sortie 0, ou 2 pour une mauvaise utilisation ou un
fichier de microcode illisible.
</translation>
    </message>
    <message>
        <source>Fetch: %1 micro-operations, up to &quot;ins-&gt;mc&quot;</source>
        <translation>Phase de recherche : %1 micro-opérations, jusqu&apos;à &quot;ins-&gt;mc&quot; inclus</translation>
    </message>
    <message>
        <source>Fetch: %1 micro-operations, returning to 000 with &quot;mc:=0&quot; before any &quot;ins-&gt;mc&quot;</source>
        <translation>Phase de recherche : %1 micro-opérations, revient à 000 par &quot;mc:=0&quot; avant tout &quot;ins-&gt;mc&quot;</translation>
    </message>
    <message>
        <source>Fetch: %1 micro-operations, running past cell 199</source>
        <translation>Phase de recherche : %1 micro-opérations, dépasse la cellule 199</translation>
    </message>
    <message>
        <source>No instruction has a name.</source>
        <translation>Aucune instruction n&apos;a de nom.</translation>
    </message>
    <message>
        <source>took %1 micro-operations, at most %2</source>
        <translation>a pris %1 micro-opérations, au plus %2</translation>
    </message>
    <message>
        <source>took %1 instructions, at most %2</source>
        <translation>a pris %1 instructions, au plus %2</translation>
    </message>
    <message>
        <source>a recorded instruction took %1 micro-operations, at most %2</source>
        <translation>une instruction enregistrée a pris %1 micro-opérations, au plus %2</translation>
    </message>
    <message>
        <source>micro-operations/instructions:</source>
        <translation>micro-opérations/instructions :</translation>
    </message>
    <message>
        <source>instructions %1, micro-operations %2</source>
        <translation>instructions %1, micro-opérations %2</translation>
    </message>
</context>
<context>
    <name>Tfrm_gmain</name>
    <message>
        <source>Please check manually whether all address references are still correct</source>
        <translation>Veuillez vérifier à la main que toutes les références d&apos;adresses sont encore correctes</translation>
    </message>
    <message>
        <source>Micro Programm Code (*.mpc)</source>
        <translation>Code de micro-programme (*.mpc)</translation>
    </message>
    <message>
        <source>Micro Code Files (*.mpc)</source>
        <translation>Fichiers de microcode (*.mpc)</translation>
    </message>
    <message>
        <source>Tobrin RAM file (*.ram)</source>
        <translation>Fichier RAM Tobrin (*.ram)</translation>
    </message>
    <message>
        <source>RAM file (*.ram)</source>
        <translation>Fichier RAM (*.ram)</translation>
    </message>
    <message>
        <source>Minzel Machine Program (*.mma)</source>
        <translation>Programme machine Minzel (*.mma)</translation>
    </message>
    <message>
        <source>Minzel Instructions in Tobrin Format (*.mit)</source>
        <translation>Instructions Minzel au format Tobrin (*.mit)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Tobrin opens programs (.ram, .mit, .mma) and micro code (.mpc): %1 is neither.</source>
        <translation>Tobrin ouvre des programmes (.ram, .mit, .mma) et du microcode (.mpc) : %1 n&apos;est ni l&apos;un ni l&apos;autre.</translation>
    </message>
    <message>
        <source>%1 - Keyboard</source>
        <translation>%1 - Raccourcis clavier</translation>
    </message>
    <message>
        <source>%1

A simulator of a small decimal von Neumann computer for teaching: its whole data path in one window, step by step or running.

Built with Qt %2, used under the GNU Lesser General Public License version 3.</source>
        <translation>%1

Un simulateur pédagogique d&apos;un petit ordinateur décimal de von Neumann : tout son chemin de données dans une seule fenêtre, pas à pas ou en exécution continue.

Construit avec Qt %2, utilisé selon les termes de la GNU Lesser General Public License version 3.</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>Narration</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>What the last command did, in words</source>
        <translation>Ce qu&apos;a fait la dernière commande, dit en toutes lettres</translation>
    </message>
    <message>
        <source>Back in time at entry %1</source>
        <translation>Retour dans le temps à l&apos;entrée %1</translation>
    </message>
    <message>
        <source>The timeline keeps at most %1 MB, so its oldest steps were dropped. Everything after them is still there.</source>
        <translation>La chronologie conserve au plus %1 Mo, ses pas les plus anciens ont donc été supprimés. Tout ce qui les suit est toujours là.</translation>
    </message>
    <message>
        <source>One macro step</source>
        <translation>Pas macro</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Chargé</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisé</translation>
    </message>
    <message>
        <source>Mode changed</source>
        <translation>Mode changé</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Stopped at breakpoint %1</source>
        <translation>Interrompu au point d&apos;arrêt %1</translation>
    </message>
    <message>
        <source>Exercises (*.toml)</source>
        <translation>Exercices (*.toml)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Instructions %1 · micro-operations %2</source>
        <translation>Instructions %1 · micro-opérations %2</translation>
    </message>
    <message>
        <source>Instructions %1 · micro-operations %2 · %3 per instruction</source>
        <translation>Instructions %1 · micro-opérations %2 · %3 par instruction</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Compteurs</translation>
    </message>
    <message>
        <source>Instructions and micro-operations since Reset</source>
        <translation>Instructions et micro-opérations depuis la réinitialisation</translation>
    </message>
    <message>
        <source>The program in RAM has changes that are not saved. Save them first?</source>
        <translation>Le programme en RAM a des modifications non enregistrées. Les enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>The micro code has changes that are not saved. Save them first?</source>
        <translation>Le microcode a des modifications non enregistrées. Les enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>The program in RAM and the micro code have changes that are not saved. Save them first?</source>
        <translation>Le programme en RAM et le microcode ont des modifications non enregistrées. Les enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read and was set aside as %2. Tobrin starts without it.
%3</source>
        <translation>La copie de récupération %1 ne peut pas être lue et a été mise de côté sous le nom %2. Tobrin démarre sans elle.
%3</translation>
    </message>
    <message>
        <source>Tobrin ended without closing its window. The work as it was at %1 was kept. Restore it?</source>
        <translation>Tobrin s&apos;est arrêté sans fermer sa fenêtre. Le travail tel qu&apos;il était le %1 a été conservé. Le restaurer ?</translation>
    </message>
    <message>
        <source>it is larger than any recovery copy.</source>
        <translation>elle est plus grande que toute copie de récupération.</translation>
    </message>
</context>
<context>
    <name>Tfrm_options</name>
    <message>
        <source>Tobrin Options</source>
        <translation>Options de Tobrin</translation>
    </message>
    <message>
        <source>Instruction Sets Used</source>
        <translation>Jeu d&apos;instructions utilisé</translation>
    </message>
    <message>
        <source>Tobrin Mode</source>
        <translation>Mode Tobrin</translation>
    </message>
    <message>
        <source>Minzel Mode (Minimal Instruction Set + Other Restrictions)</source>
        <translation>Mode Minzel (jeu d&apos;instructions minimal + autres restrictions)</translation>
    </message>
    <message>
        <source>Attention: Changeing the option</source>
        <translation>Attention : changer cette option</translation>
    </message>
    <message>
        <source>removes RAM content.</source>
        <translation>efface le contenu de la RAM.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Tfrm_ramline</name>
    <message>
        <source>Edit RAM Line</source>
        <translation>Modifier une ligne de la RAM</translation>
    </message>
    <message>
        <source>Set Memory Cell to Zero</source>
        <translation>Mettre la cellule à zéro</translation>
    </message>
    <message>
        <source>Write To RAM</source>
        <translation>Écrire dans la RAM</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Données</translation>
    </message>
</context>
<context>
    <name>TimelineModel</name>
    <message>
        <source>code %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>clicked %1</source>
        <translation>%1 cliqué</translation>
    </message>
    <message>
        <source>step failed</source>
        <translation>échec du pas</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>modification</translation>
    </message>
    <message>
        <source>load</source>
        <translation>chargement</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>réinitialisation</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <source>change</source>
        <translation>changement</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Micro-operation</source>
        <translation>Micro-opération</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifications</translation>
    </message>
</context>
<context>
    <name>TimelineWindow</name>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>The oldest entries were dropped to keep the history within its memory; the timeline begins at entry %1.</source>
        <translation>Les entrées les plus anciennes ont été supprimées pour que l&apos;historique tienne dans sa mémoire ; la chronologie commence à l&apos;entrée %1.</translation>
    </message>
    <message>
        <source>Saving the timeline as CSV…</source>
        <translation>Enregistrement de la chronologie en CSV…</translation>
    </message>
</context>
<context>
    <name>ViewSettings</name>
    <message>
        <source>The view settings file %1 is not a regular file. The window starts with its usual settings, and changes to them are not kept.</source>
        <translation>Le fichier des réglages d&apos;affichage %1 n&apos;est pas un fichier ordinaire. La fenêtre démarre avec ses réglages habituels, et leurs modifications ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The view settings file %1 is larger than %2 bytes. The window starts with its usual settings, and changes to them are not kept until the file is removed.</source>
        <translation>Le fichier des réglages d&apos;affichage %1 dépasse %2 octets. La fenêtre démarre avec ses réglages habituels, et leurs modifications ne sont pas conservées tant que ce fichier n&apos;est pas supprimé.</translation>
    </message>
</context>
</TS>
