<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Art</name>
    <message>
        <source>MEMORY</source>
        <translation>MEMORIA</translation>
    </message>
    <message>
        <source>CONTROL UNIT</source>
        <translation>UNIDAD DE CONTROL</translation>
    </message>
    <message>
        <source>ARITHMETIC LOGIC UNIT</source>
        <translation>UNIDAD ARITMÉTICO-LÓGICA</translation>
    </message>
    <message>
        <source>Address Bus</source>
        <translation>Bus de
direcciones</translation>
    </message>
    <message>
        <source>Data Bus</source>
        <translation>Bus de datos</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Registro de</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>instrucción</translation>
    </message>
    <message>
        <source>Prg. Counter</source>
        <translation>Contador de programa</translation>
    </message>
    <message>
        <source>Micro</source>
        <translation>Micro-</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Acumulador</translation>
    </message>
    <message>
        <source>A microprogrammed computer to explore</source>
        <translation>Un ordenador microprogramado para explorar</translation>
    </message>
</context>
<context>
    <name>CheckWords</name>
    <message>
        <source>cell %1</source>
        <translation>celda %1</translation>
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
        <translation>superado</translation>
    </message>
    <message>
        <source>failed: a checked value differs</source>
        <translation>no superado: un valor comprobado no coincide</translation>
    </message>
    <message>
        <source>failed: step limit, %1</source>
        <translation>no superado: límite de pasos, %1</translation>
    </message>
    <message>
        <source>failed: micro code error, %1</source>
        <translation>no superado: error de microcódigo, %1</translation>
    </message>
    <message>
        <source>failed: not run, %1</source>
        <translation>no superado: no ejecutado, %1</translation>
    </message>
    <message>
        <source>Minzel mode</source>
        <translation>modo Minzel</translation>
    </message>
    <message>
        <source>Tobrin mode</source>
        <translation>modo Tobrin</translation>
    </message>
    <message>
        <source>Checked: the micro code set in the window, on the exercise&apos;s programs.</source>
        <translation>Comprobado: el juego de microcódigo de la ventana, con los programas del ejercicio.</translation>
    </message>
    <message>
        <source>Checked: the program in the window.</source>
        <translation>Comprobado: el programa de la ventana.</translation>
    </message>
    <message>
        <source>The exercise runs in %1; the window is in %2.</source>
        <translation>El ejercicio se ejecuta en %1; la ventana está en %2.</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>No comprobado: %1</translation>
    </message>
    <message>
        <source>%1 of %2 cases passed, %3 of %4 points.</source>
        <translation>%1 de %2 casos superados, %3 de %4 puntos.</translation>
    </message>
    <message>
        <source>1 hidden case not shown.</source>
        <translation>1 caso oculto no se muestra.</translation>
    </message>
    <message>
        <source>%1 hidden cases not shown.</source>
        <translation>%1 casos ocultos no se muestran.</translation>
    </message>
    <message>
        <source>not halted</source>
        <translation>no se detuvo</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>The exercise cannot be used.

%1</source>
        <translation>No se puede usar el ejercicio.

%1</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Got</source>
        <translation>Obtenido</translation>
    </message>
    <message>
        <source>The program ran on the exercise&apos;s micro code, as it does when the class is graded; the micro code in the window differs from it.</source>
        <translation>El programa se ejecutó con el microcódigo del ejercicio, como al calificar la clase; el microcódigo de la ventana es distinto.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking the program: %1 of %2 cases done.</source>
        <translation>Comprobando el programa: %1 de %2 casos terminados.</translation>
    </message>
    <message>
        <source>micro-operations</source>
        <translation>microoperaciones</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>instrucciones</translation>
    </message>
    <message>
        <source>micro-operations of a recorded instruction</source>
        <translation>microoperaciones de una instrucción grabada</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>como máximo %1</translation>
    </message>
    <message>
        <source>failed: took more than its limit</source>
        <translation>no superado: usó más de su límite</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>End Program</source>
        <translation>Terminar el programa</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Tobrin micro code</source>
        <translation>Microcódigo de Tobrin</translation>
    </message>
    <message>
        <source>Tobrin instruction names</source>
        <translation>Nombres de instrucciones de Tobrin</translation>
    </message>
    <message>
        <source>Tobrin RAM file</source>
        <translation>Archivo RAM de Tobrin</translation>
    </message>
    <message>
        <source>Minzel instructions in Tobrin format</source>
        <translation>Instrucciones Minzel en formato Tobrin</translation>
    </message>
    <message>
        <source>Minzel machine program</source>
        <translation>Programa máquina de Minzel</translation>
    </message>
</context>
<context>
    <name>InstructionSetWindow</name>
    <message>
        <source>%1 micro-operations, up to &quot;ins-&gt;mc&quot;</source>
        <translation>%1 microoperaciones, hasta &quot;ins-&gt;mc&quot; inclusive</translation>
    </message>
    <message>
        <source>%1 micro-operations, returning to 000 with &quot;mc:=0&quot; before any &quot;ins-&gt;mc&quot;</source>
        <translation>%1 microoperaciones, vuelve a 000 con &quot;mc:=0&quot; antes de cualquier &quot;ins-&gt;mc&quot;</translation>
    </message>
    <message>
        <source>%1 micro-operations, running past address 199</source>
        <translation>%1 microoperaciones, pasa de la dirección 199</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>Juego de instrucciones</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Micro-operation</source>
        <translation>Microoperación</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Instruction set</source>
        <translation>Juego de instrucciones</translation>
    </message>
    <message>
        <source>Each instruction with its code, its name and how many micro-operations it takes with the fetch, then its micro-operations in the order they run</source>
        <translation>Cada instrucción con su código, su nombre y cuántas microoperaciones necesita con la fase de búsqueda, y luego sus microoperaciones en el orden en que se ejecutan</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>Fase de búsqueda</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>RAM Address</source>
        <translation>Dirección de RAM</translation>
    </message>
    <message>
        <source>The RAM address the address bus selects</source>
        <translation>La dirección de RAM que selecciona el bus de direcciones</translation>
    </message>
    <message>
        <source>RAM Data</source>
        <translation>Datos de RAM</translation>
    </message>
    <message>
        <source>The RAM cell the address bus selects</source>
        <translation>La celda de RAM que selecciona el bus de direcciones</translation>
    </message>
    <message>
        <source>Address Bus</source>
        <translation>Bus de direcciones</translation>
    </message>
    <message>
        <source>The value on the address bus</source>
        <translation>El valor del bus de direcciones</translation>
    </message>
    <message>
        <source>Data Bus</source>
        <translation>Bus de datos</translation>
    </message>
    <message>
        <source>The value on the data bus</source>
        <translation>El valor del bus de datos</translation>
    </message>
    <message>
        <source>Instruction Register Operation</source>
        <translation>Operación del registro de instrucción</translation>
    </message>
    <message>
        <source>The operation code in the instruction register</source>
        <translation>El código de operación del registro de instrucción</translation>
    </message>
    <message>
        <source>Instruction Register Address</source>
        <translation>Dirección del registro de instrucción</translation>
    </message>
    <message>
        <source>The address part of the instruction register</source>
        <translation>La parte de dirección del registro de instrucción</translation>
    </message>
    <message>
        <source>Program Counter</source>
        <translation>Contador de programa</translation>
    </message>
    <message>
        <source>The address of the next instruction</source>
        <translation>La dirección de la siguiente instrucción</translation>
    </message>
    <message>
        <source>Micro Program Counter Operation</source>
        <translation>Operación del contador de microprograma</translation>
    </message>
    <message>
        <source>The operation whose micro program runs</source>
        <translation>La operación cuyo microprograma se ejecuta</translation>
    </message>
    <message>
        <source>Micro Program Counter Step</source>
        <translation>Paso del contador de microprograma</translation>
    </message>
    <message>
        <source>The step within the operation&apos;s micro program</source>
        <translation>El paso dentro del microprograma de la operación</translation>
    </message>
    <message>
        <source>Current Micro-Operation</source>
        <translation>Microoperación actual</translation>
    </message>
    <message>
        <source>The micro-operation at the micro program counter</source>
        <translation>La microoperación a la que apunta el contador de microprograma</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Acumulador</translation>
    </message>
    <message>
        <source>The value in the accumulator of the ALU</source>
        <translation>El valor del acumulador de la ALU</translation>
    </message>
    <message>
        <source>Minzel Mode</source>
        <translation>Modo Minzel</translation>
    </message>
    <message>
        <source>Set Address Bus</source>
        <translation>Fijar bus de direcciones</translation>
    </message>
    <message>
        <source>Puts the value typed beside it on the address bus</source>
        <translation>Pone en el bus de direcciones el valor escrito al lado</translation>
    </message>
    <message>
        <source>Set Data Bus</source>
        <translation>Fijar bus de datos</translation>
    </message>
    <message>
        <source>Puts the value typed beside it on the data bus</source>
        <translation>Pone en el bus de datos el valor escrito al lado</translation>
    </message>
    <message>
        <source>Set Address Bus value</source>
        <translation>Valor para «Fijar bus de direcciones»</translation>
    </message>
    <message>
        <source>The value Set Address Bus puts on the address bus</source>
        <translation>El valor que «Fijar bus de direcciones» pone en el bus de direcciones</translation>
    </message>
    <message>
        <source>Set Data Bus value</source>
        <translation>Valor para «Fijar bus de datos»</translation>
    </message>
    <message>
        <source>The value Set Data Bus puts on the data bus</source>
        <translation>El valor que «Fijar bus de datos» pone en el bus de datos</translation>
    </message>
    <message>
        <source>Address|High|Low|Assembler|Operand</source>
        <translation>Dirección|Parte alta|Parte baja|Ensamblador|Operando</translation>
    </message>
    <message>
        <source>Program (RAM)</source>
        <translation>Programa (RAM)</translation>
    </message>
    <message>
        <source>The RAM as a program, one row per address</source>
        <translation>La RAM como programa, una fila por dirección</translation>
    </message>
    <message>
        <source>Address|Micro-Operation</source>
        <translation>Dirección|Microoperación</translation>
    </message>
    <message>
        <source>Micro Program Memory</source>
        <translation>Memoria de microprograma</translation>
    </message>
    <message>
        <source>The micro program, one micro-operation per row</source>
        <translation>El microprograma, una microoperación por fila</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>The RAM, run and micro code buttons</source>
        <translation>Los botones de RAM, de ejecución y de microcódigo</translation>
    </message>
    <message>
        <source>Data (RAM)</source>
        <translation>Datos (RAM)</translation>
    </message>
    <message>
        <source>The RAM as data, one row per address</source>
        <translation>La RAM como datos, una fila por dirección</translation>
    </message>
    <message>
        <source>Control Unit</source>
        <translation>Unidad de
control</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Macro Code</source>
        <translation>Código macro</translation>
    </message>
    <message>
        <source>Show Control Unit</source>
        <translation>Mostrar unidad de control</translation>
    </message>
    <message>
        <source>Shows or covers the control unit</source>
        <translation>Muestra u oculta la unidad de control</translation>
    </message>
    <message>
        <source>Control Unit shown</source>
        <translation>Unidad de control visible</translation>
    </message>
    <message>
        <source>Checked while the control unit is shown</source>
        <translation>Marcado mientras se muestra la unidad de control</translation>
    </message>
    <message>
        <source>Micro Code</source>
        <translation>Microcódigo</translation>
    </message>
    <message>
        <source>Options (Tobrin/Minzel Mode)</source>
        <translation>Opciones (modo Tobrin/Minzel)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Chooses between Tobrin and Minzel mode</source>
        <translation>Elige entre el modo Tobrin y el modo Minzel</translation>
    </message>
    <message>
        <source>New RAM</source>
        <translation>Nueva RAM</translation>
    </message>
    <message>
        <source>Empties the RAM</source>
        <translation>Vacía la RAM</translation>
    </message>
    <message>
        <source>Open RAM</source>
        <translation>Abrir RAM</translation>
    </message>
    <message>
        <source>Reads a program into the RAM from a file</source>
        <translation>Carga en la RAM un programa desde un archivo</translation>
    </message>
    <message>
        <source>Save RAM as Tobrin File</source>
        <translation>Guardar RAM como archivo Tobrin</translation>
    </message>
    <message>
        <source>Writes the RAM to a Tobrin file</source>
        <translation>Escribe la RAM en un archivo Tobrin</translation>
    </message>
    <message>
        <source>Export RAM as Minzel File</source>
        <translation>Exportar RAM como archivo Minzel</translation>
    </message>
    <message>
        <source>Writes the RAM to a Minzel file</source>
        <translation>Escribe la RAM en un archivo Minzel</translation>
    </message>
    <message>
        <source>One Macro Step</source>
        <translation>Avanzar un paso macro</translation>
    </message>
    <message>
        <source>Runs the next instruction</source>
        <translation>Ejecuta la siguiente instrucción</translation>
    </message>
    <message>
        <source>Run Macro Code</source>
        <translation>Ejecutar código macro</translation>
    </message>
    <message>
        <source>Runs the program until it stops or is paused</source>
        <translation>Ejecuta el programa hasta que se detiene o se pausa</translation>
    </message>
    <message>
        <source>Run Speed</source>
        <translation>Velocidad de ejecución</translation>
    </message>
    <message>
        <source>How fast Run Macro Code steps</source>
        <translation>A qué velocidad avanza «Ejecutar código macro»</translation>
    </message>
    <message>
        <source>Pause Running</source>
        <translation>Pausar ejecución</translation>
    </message>
    <message>
        <source>Pauses a running program</source>
        <translation>Pausa un programa en ejecución</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Stops a run and resets the registers</source>
        <translation>Detiene la ejecución y pone a cero los registros</translation>
    </message>
    <message>
        <source>Open Micro Program Memory</source>
        <translation>Abrir memoria de microprograma</translation>
    </message>
    <message>
        <source>Reads a micro program from a file</source>
        <translation>Carga un microprograma desde un archivo</translation>
    </message>
    <message>
        <source>Save Micro Program</source>
        <translation>Guardar microprograma</translation>
    </message>
    <message>
        <source>Writes the micro program to a file</source>
        <translation>Escribe el microprograma en un archivo</translation>
    </message>
    <message>
        <source>One Micro Step</source>
        <translation>Avanzar un paso micro</translation>
    </message>
    <message>
        <source>Runs the next micro-operation</source>
        <translation>Ejecuta la siguiente microoperación</translation>
    </message>
    <message>
        <source>Record Macro</source>
        <translation>Grabar macro</translation>
    </message>
    <message>
        <source>Records clicked micro-operations as a new macro</source>
        <translation>Graba las microoperaciones pulsadas como una macro nueva</translation>
    </message>
    <message>
        <source>Address in Micro Program Memomry for the new Macro</source>
        <translation>Dirección en la memoria de microprograma para la nueva macro</translation>
    </message>
    <message>
        <source>Address of the new Macro</source>
        <translation>Dirección de la nueva macro</translation>
    </message>
    <message>
        <source>Where in the micro program memory the recorded macro goes</source>
        <translation>En qué lugar de la memoria de microprograma se guarda la macro grabada</translation>
    </message>
    <message>
        <source>Name for the new Macro</source>
        <translation>Nombre para la nueva macro</translation>
    </message>
    <message>
        <source>Name of the new Macro</source>
        <translation>Nombre de la nueva macro</translation>
    </message>
    <message>
        <source>The name the recorded macro is given</source>
        <translation>El nombre que recibe la macro grabada</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Runs the micro-operation %1 once</source>
        <translation>Ejecuta una vez la microoperación %1</translation>
    </message>
    <message>
        <source>Data Bus -&gt; RAM</source>
        <translation>Bus de datos -&gt; RAM</translation>
    </message>
    <message>
        <source>RAM -&gt; Data Bus</source>
        <translation>RAM -&gt; bus de datos</translation>
    </message>
    <message>
        <source>Data Bus -&gt; Command Register</source>
        <translation>Bus de datos -&gt; registro de instrucción</translation>
    </message>
    <message>
        <source>Command Register -&gt; Address Bus</source>
        <translation>Registro de instrucción -&gt; bus de direcciones</translation>
    </message>
    <message>
        <source>Command Operation Code sets Micro Program Counter</source>
        <translation>El código de operación de la instrucción fija el contador de microprograma</translation>
    </message>
    <message>
        <source>Reset Micro Program Counter</source>
        <translation>Poner a cero el contador de microprograma</translation>
    </message>
    <message>
        <source>Program Counter -&gt;Address Bus</source>
        <translation>Contador de programa -&gt; bus de direcciones</translation>
    </message>
    <message>
        <source>Increment Program Counter</source>
        <translation>Incrementar el contador de programa</translation>
    </message>
    <message>
        <source>Increment Program Counter if ALU=0</source>
        <translation>Incrementar el contador de programa si ALU=0</translation>
    </message>
    <message>
        <source>Command Operand -&gt; Program Counter</source>
        <translation>Operando de la instrucción -&gt; contador de programa</translation>
    </message>
    <message>
        <source>Reset ALU</source>
        <translation>Poner la ALU a cero</translation>
    </message>
    <message>
        <source>Add Data Bus to ALU</source>
        <translation>Sumar el bus de datos a la ALU</translation>
    </message>
    <message>
        <source>Subtract Data Bus from ALU</source>
        <translation>Restar el bus de datos de la ALU</translation>
    </message>
    <message>
        <source>ALU -&gt; Data Bus</source>
        <translation>ALU -&gt; bus de datos</translation>
    </message>
    <message>
        <source>Increment ALU</source>
        <translation>Incrementar la ALU</translation>
    </message>
    <message>
        <source>Decrement ALU</source>
        <translation>Decrementar la ALU</translation>
    </message>
    <message>
        <source>Data Bus -&gt; ALU</source>
        <translation>Bus de datos -&gt; ALU</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New RAM</source>
        <translation>&amp;Nueva RAM</translation>
    </message>
    <message>
        <source>&amp;Open RAM…</source>
        <translation>&amp;Abrir RAM…</translation>
    </message>
    <message>
        <source>&amp;Save RAM as Tobrin File…</source>
        <translation>&amp;Guardar RAM como archivo Tobrin…</translation>
    </message>
    <message>
        <source>&amp;Export RAM as Minzel File…</source>
        <translation>E&amp;xportar RAM como archivo Minzel…</translation>
    </message>
    <message>
        <source>&amp;Check Program…</source>
        <translation>&amp;Comprobar programa…</translation>
    </message>
    <message>
        <source>O&amp;ptions (Tobrin/Minzel Mode)…</source>
        <translation>&amp;Opciones (modo Tobrin/Minzel)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>One &amp;Macro Step</source>
        <translation>Avanzar un paso &amp;macro</translation>
    </message>
    <message>
        <source>&amp;Run Macro Code</source>
        <translation>&amp;Ejecutar código macro</translation>
    </message>
    <message>
        <source>&amp;Pause Running</source>
        <translation>&amp;Pausar ejecución</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Paso &amp;atrás</translation>
    </message>
    <message>
        <source>Macro Step Bac&amp;k</source>
        <translation>Paso macro a&amp;trás</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>&amp;Toggle Breakpoint</source>
        <translation>Activar/desactivar punto de &amp;interrupción</translation>
    </message>
    <message>
        <source>&amp;Micro Code</source>
        <translation>&amp;Microcódigo</translation>
    </message>
    <message>
        <source>&amp;Open Micro Program Memory…</source>
        <translation>&amp;Abrir memoria de microprograma…</translation>
    </message>
    <message>
        <source>&amp;Save Micro Program…</source>
        <translation>&amp;Guardar microprograma…</translation>
    </message>
    <message>
        <source>&amp;Record Macro</source>
        <translation>G&amp;rabar macro</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Show &amp;Control Unit</source>
        <translation>Mostrar &amp;unidad de control</translation>
    </message>
    <message>
        <source>&amp;Timeline…</source>
        <translation>Línea de &amp;tiempo…</translation>
    </message>
    <message>
        <source>&amp;Narration Line</source>
        <translation>Línea de &amp;explicación</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reference</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;About Tobrin</source>
        <translation>&amp;Acerca de Tobrin</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamaño &amp;original</translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation>&amp;Presentación</translation>
    </message>
    <message>
        <source> (also %1)</source>
        <translation> (también %1)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Alto &amp;contraste</translation>
    </message>
    <message>
        <source>One &amp;Micro Step</source>
        <translation>Avanzar un &amp;paso micro</translation>
    </message>
    <message>
        <source>&amp;Instruction Set</source>
        <translation>&amp;Juego de instrucciones</translation>
    </message>
    <message>
        <source>Co&amp;unts Line</source>
        <translation>Línea de recue&amp;ntos</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a valid integer.</source>
        <translation>%1 no es un número entero válido.</translation>
    </message>
    <message>
        <source>%1 is not a valid integer; it holds a NUL byte (\0), so this may not be a text file.</source>
        <translation>%1 no es un número entero válido; contiene un byte NUL (\0), así que puede que no sea un archivo de texto.</translation>
    </message>
    <message>
        <source>an empty line is not a valid integer.</source>
        <translation>una línea vacía no es un número entero válido.</translation>
    </message>
    <message>
        <source>%1 is too long to be read as a number.</source>
        <translation>%1 es demasiado largo para leerse como número.</translation>
    </message>
    <message>
        <source>%1 is too small to be read as a number.</source>
        <translation>%1 es demasiado pequeño para leerse como número.</translation>
    </message>
    <message>
        <source>%1 is too large to be read as a number.</source>
        <translation>%1 es demasiado grande para leerse como número.</translation>
    </message>
    <message>
        <source>%1 is outside the range of a memory cell (0 to %2).</source>
        <translation>%1 está fuera del rango de una celda de memoria (0 a %2).</translation>
    </message>
    <message>
        <source>the file ends before this line; a RAM file has %1 lines.</source>
        <translation>el archivo termina antes de esta línea; un archivo RAM tiene %1 líneas.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: there is not enough memory</source>
        <translation>No se puede leer %1: no hay memoria suficiente</translation>
    </message>
    <message>
        <source>%1 looks like UTF-16 text (&quot;Unicode&quot;); save it as plain text (ANSI or UTF-8) and open it again.</source>
        <translation>%1 parece texto UTF-16 (&quot;Unicode&quot;); guárdelo como texto sin formato (ANSI o UTF-8) y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>Program ist too long to fit Minzel architecture (i.e. &gt;64 Bytes)</source>
        <translation>El programa es demasiado largo para la arquitectura Minzel (es decir, &gt;64 bytes)</translation>
    </message>
    <message>
        <source>Too large numbers (i.e.&gt;255) or addresses out of range (i.e.&gt;63)</source>
        <translation>Números demasiado grandes (es decir, &gt;255) o direcciones fuera de rango (es decir, &gt;63)</translation>
    </message>
    <message>
        <source>Only Programs in Minzel Mode can be exported to Minzel files</source>
        <translation>Solo los programas en modo Minzel se pueden exportar a archivos Minzel</translation>
    </message>
    <message>
        <source>Standard micro codes are protected.</source>
        <translation>Los microcódigos estándar están protegidos.</translation>
    </message>
    <message>
        <source>Tobrin has reached the end of the program.</source>
        <translation>Tobrin ha llegado al final del programa.</translation>
    </message>
    <message>
        <source>The micro code ran past the end of the micro program memory (address 199) without returning to 000 with &quot;mc:=0&quot;. The micro program counter was set back to 000 and running was stopped.</source>
        <translation>El microcódigo sobrepasó el final de la memoria de microprograma (dirección 199) sin volver a 000 con &quot;mc:=0&quot;. El contador de microprograma se ha puesto de nuevo a 000 y la ejecución se ha parado.</translation>
    </message>
    <message>
        <source>The micro code did not return to 000 within 10000 micro-operations, so this instruction never ends (does it miss &quot;mc:=0&quot;, or restart itself with &quot;ins-&gt;mc&quot;?). The micro program counter was set back to 000 and running was stopped.</source>
        <translation>El microcódigo no volvió a 000 en 10000 microoperaciones, así que esta instrucción no termina nunca (¿le falta &quot;mc:=0&quot; o se reinicia a sí misma con &quot;ins-&gt;mc&quot;?). El contador de microprograma se ha puesto de nuevo a 000 y la ejecución se ha parado.</translation>
    </message>
    <message>
        <source>The micro program memory is full: address 199 was the last one. The micro-operation was executed but not recorded, and recording has ended.</source>
        <translation>La memoria de microprograma está llena: la dirección 199 era la última. La microoperación se ha ejecutado pero no se ha grabado, y la grabación ha terminado.</translation>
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
        <translation>nombre %1: &quot;%2&quot; → &quot;%3&quot;</translation>
    </message>
    <message>
        <source>instruction mark %1 → %2</source>
        <translation>marca de instrucción %1 → %2</translation>
    </message>
    <message>
        <source>data mark %1 → %2</source>
        <translation>marca de datos %1 → %2</translation>
    </message>
    <message>
        <source>recording off → on</source>
        <translation>grabación desactivada → activada</translation>
    </message>
    <message>
        <source>recording on → off</source>
        <translation>grabación activada → desactivada</translation>
    </message>
    <message>
        <source>record address %1 → %2</source>
        <translation>dirección de grabación %1 → %2</translation>
    </message>
    <message>
        <source>last macro %1 → %2</source>
        <translation>última macro %1 → %2</translation>
    </message>
    <message>
        <source>mode Tobrin → Minzel</source>
        <translation>modo Tobrin → Minzel</translation>
    </message>
    <message>
        <source>mode Minzel → Tobrin</source>
        <translation>modo Minzel → Tobrin</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>mode must be &quot;tobrin&quot; or &quot;minzel&quot;, not %1</source>
        <translation>mode debe ser &quot;tobrin&quot; o &quot;minzel&quot;, no %1</translation>
    </message>
    <message>
        <source>kind must be &quot;program&quot; or &quot;micro_code&quot;, not %1</source>
        <translation>kind debe ser &quot;program&quot; o &quot;micro_code&quot;, no %1</translation>
    </message>
    <message>
        <source>micro_code belongs to program exercises: here the pupils hand in the micro code</source>
        <translation>micro_code corresponde a los ejercicios de programa: aquí los alumnos entregan el microcódigo</translation>
    </message>
    <message>
        <source>micro_code must be &quot;standard&quot; or a file NAME.mpc (its names in NAME.nam beside it), not %1</source>
        <translation>micro_code debe ser &quot;standard&quot; o un archivo NAME.mpc (con sus nombres en NAME.nam al lado), no %1</translation>
    </message>
    <message>
        <source>keep_fetch belongs to micro code exercises: in a program exercise the micro code is the teacher&apos;s</source>
        <translation>keep_fetch corresponde a los ejercicios de microcódigo: en un ejercicio de programa el microcódigo es el del profesor</translation>
    </message>
    <message>
        <source>the exercise has no case: add one or more [[case]] tables</source>
        <translation>el ejercicio no tiene ningún caso: añada una o más tablas [[case]]</translation>
    </message>
    <message>
        <source>case must be written as [[case]] tables, one for each case</source>
        <translation>case debe escribirse como tablas [[case]], una por cada caso</translation>
    </message>
    <message>
        <source>more than %1 cases</source>
        <translation>más de %1 casos</translation>
    </message>
    <message>
        <source>case %1 has no program to run: give program = &quot;FILE&quot; in the case or above the cases</source>
        <translation>el caso %1 no tiene ningún programa que ejecutar: indique program = &quot;FILE&quot; en el caso o antes de los casos</translation>
    </message>
    <message>
        <source>a second case named %1: names must differ</source>
        <translation>un segundo caso llamado %1: los nombres deben ser distintos</translation>
    </message>
    <message>
        <source>unknown key %1 (known: %2)</source>
        <translation>clave desconocida %1 (conocidas: %2)</translation>
    </message>
    <message>
        <source>unknown key %1 in the case of line %2 (known: %3)</source>
        <translation>clave desconocida %1 en el caso de la línea %2 (conocidas: %3)</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes, not %2</source>
        <translation>%1 debe ser un texto entre comillas, no %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <translation>%1 debe ser true o false, no %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 debe ser un número entero, no %2</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3..%4</source>
        <translation>%1 es %2, fuera de %3..%4</translation>
    </message>
    <message>
        <source>program belongs to micro code exercises: here the pupils hand in the program</source>
        <translation>program corresponde a los ejercicios de microcódigo: aquí los alumnos entregan el programa</translation>
    </message>
    <message>
        <source>program %1 must end in .ram (Tobrin) or .mit or .mma (Minzel), in small letters</source>
        <translation>program %1 debe terminar en .ram (Tobrin) o en .mit o .mma (Minzel), en minúsculas</translation>
    </message>
    <message>
        <source>program %1 does not fit mode &quot;%2&quot;: Tobrin programs end in .ram, Minzel programs in .mit or .mma</source>
        <translation>program %1 no corresponde al modo &quot;%2&quot;: los programas Tobrin terminan en .ram y los programas Minzel en .mit o .mma</translation>
    </message>
    <message>
        <source>%1: %2 is not a cell address (0..999)</source>
        <translation>%1: %2 no es una dirección de celda (0..999)</translation>
    </message>
    <message>
        <source>%1: %2 is not a cell address (0..999), nor acc or pc</source>
        <translation>%1: %2 no es una dirección de celda (0..999), ni acc ni pc</translation>
    </message>
    <message>
        <source>%1: cell address %2 is outside 0..999</source>
        <translation>%1: la dirección de celda %2 está fuera de 0..999</translation>
    </message>
    <message>
        <source>%1 of cell %2</source>
        <translation>%1 de la celda %2</translation>
    </message>
    <message>
        <source>%1: cell %2 is given twice</source>
        <translation>%1: la celda %2 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 must be a table of cells, for example %1 = { 20 = 6, 21 = 7 }, not %2</source>
        <translation>%1 debe ser una tabla de celdas, por ejemplo %1 = { 20 = 6, 21 = 7 }, no %2</translation>
    </message>
    <message>
        <source>case %1 checks nothing: give expect = { ADDRESS = VALUE, ... } (acc and pc may be checked as well)</source>
        <translation>el caso %1 no comprueba nada: indique expect = { ADDRESS = VALUE, ... } (también se pueden comprobar acc y pc)</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters.</source>
        <translation>la línea tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines; is it an exercise file?</source>
        <translation>%1 tiene más de %2 líneas; ¿es un archivo de ejercicio?</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>una tabla</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>a number with a fraction</source>
        <translation>un número con decimales</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a date or time</source>
        <translation>una fecha u hora</translation>
    </message>
    <message>
        <source>the fetch routine (cells 000..009) must stay as in the standard set: cell %1 holds %2, the standard set %3</source>
        <translation>el microcódigo de la fase de búsqueda (celdas 000..009) debe quedar como en el juego estándar: la celda %1 contiene %2, el juego estándar %3</translation>
    </message>
    <message>
        <source>did not halt within %1 macro steps</source>
        <translation>no se detuvo en %1 pasos macro</translation>
    </message>
    <message>
        <source>not run</source>
        <translation>no ejecutado</translation>
    </message>
    <message>
        <source>this exercise takes %1 files</source>
        <translation>este ejercicio admite archivos %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>the folder could not be searched: %1</source>
        <translation>no se pudo examinar la carpeta: %1</translation>
    </message>
    <message>
        <source>the folder holds no %1 file</source>
        <translation>la carpeta no contiene ningún archivo %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>a character that is not ASCII may stand only in a quoted text or a comment</source>
        <translation>un carácter fuera de ASCII solo puede estar en un texto entre comillas o en un comentario</translation>
    </message>
    <message>
        <source>a table header such as [[case]] begins with a name or a quoted name</source>
        <translation>una cabecera de tabla como [[case]] empieza por un nombre, entre comillas o no</translation>
    </message>
    <message>
        <source>The saved session cannot be restored: %1</source>
        <translation>No se puede restaurar la sesión guardada: %1</translation>
    </message>
    <message>
        <source>it is not a saved session.</source>
        <translation>no es una sesión guardada.</translation>
    </message>
    <message>
        <source>it was saved in format %1; this version reads format %2.</source>
        <translation>se guardó en el formato %1; esta versión lee el formato %2.</translation>
    </message>
    <message>
        <source>it ends before %1.</source>
        <translation>termina antes de %1.</translation>
    </message>
    <message>
        <source>it goes on after its end.</source>
        <translation>continúa después de su final.</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4.</source>
        <translation>%1 es %2, fuera del intervalo de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 micro-operations with the fetch</source>
        <translation>%1 microoperaciones con la fase de búsqueda</translation>
    </message>
    <message>
        <source>at least %1 micro-operations with the fetch: &quot;ins-&gt;mc&quot; goes on in the instruction it loaded into the command register</source>
        <translation>al menos %1 microoperaciones con la fase de búsqueda: &quot;ins-&gt;mc&quot; continúa en la instrucción que cargó en el registro de instrucción</translation>
    </message>
    <message>
        <source>never ends: &quot;ins-&gt;mc&quot; starts this instruction again after %1 micro-operations with the fetch</source>
        <translation>nunca termina: &quot;ins-&gt;mc&quot; vuelve a empezar esta instrucción tras %1 microoperaciones con la fase de búsqueda</translation>
    </message>
    <message>
        <source>runs past address 199 after %1 micro-operations with the fetch, without returning to 000</source>
        <translation>pasa de la dirección 199 tras %1 microoperaciones con la fase de búsqueda, sin volver a 000</translation>
    </message>
    <message>
        <source>never runs: the fetch at 000 does not reach &quot;ins-&gt;mc&quot;</source>
        <translation>nunca se ejecuta: la fase de búsqueda desde 000 no llega a &quot;ins-&gt;mc&quot;</translation>
    </message>
    <message>
        <source>byte %1 is not part of a character: the file must be UTF-8 text</source>
        <translation>el byte %1 no forma parte de ningún carácter: el archivo debe ser texto UTF-8</translation>
    </message>
    <message>
        <source>the end of the line</source>
        <translation>el final de la línea</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>el final del archivo</translation>
    </message>
    <message>
        <source>a key is expected here, such as title or &quot;title&quot;, not %1</source>
        <translation>aquí se espera una clave como title o &quot;title&quot;, no %1</translation>
    </message>
    <message>
        <source>= is expected after the key %1, not %2</source>
        <translation>se espera = tras la clave %1, no %2</translation>
    </message>
    <message>
        <source>a value is expected here, not %1</source>
        <translation>aquí se espera un valor, no %1</translation>
    </message>
    <message>
        <source>%1 is not a value: texts stand in quotes, numbers are written in digits, and true and false in small letters</source>
        <translation>%1 no es un valor: los textos van entre comillas, los números se escriben con cifras, y true y false en minúsculas</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>el número %1 es demasiado grande</translation>
    </message>
    <message>
        <source>only a comment may follow on the line, not %1</source>
        <translation>en la línea solo puede seguir un comentario, no %1</translation>
    </message>
    <message>
        <source>the text is not closed on its line: it ends in the same quote it begins with</source>
        <translation>el texto no se cierra en su línea: termina con la misma comilla con la que empieza</translation>
    </message>
    <message>
        <source>the text that begins here with %1 is never closed</source>
        <translation>el texto que empieza aquí con %1 no se cierra nunca</translation>
    </message>
    <message>
        <source>unknown escape %1 in a text (known: \b \t \n \f \r \&quot; \\ \uXXXX \UXXXXXXXX)</source>
        <translation>secuencia de escape desconocida %1 en un texto (conocidas: \b \t \n \f \r \&quot; \\ \uXXXX \UXXXXXXXX)</translation>
    </message>
    <message>
        <source>%1 does not name a Unicode character</source>
        <translation>%1 no designa ningún carácter Unicode</translation>
    </message>
    <message>
        <source>the control character %1 may not stand in a text or a comment</source>
        <translation>el carácter de control %1 no puede figurar en un texto ni en un comentario</translation>
    </message>
    <message>
        <source>key %1 is given twice</source>
        <translation>la clave %1 aparece dos veces</translation>
    </message>
    <message>
        <source>table %1 is given twice</source>
        <translation>la tabla %1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 is already given as a value; nothing can be added to it here</source>
        <translation>%1 ya se ha dado como valor; aquí no se le puede añadir nada</translation>
    </message>
    <message>
        <source>the table header must end in %1, not %2</source>
        <translation>la cabecera de tabla debe terminar en %1, no en %2</translation>
    </message>
    <message>
        <source>a comma or ] is expected in the list, not %1</source>
        <translation>en la lista se espera una coma o ], no %1</translation>
    </message>
    <message>
        <source>a comma or } is expected in the table, not %1: a table in { } stands on one line</source>
        <translation>en la tabla se espera una coma o }, no %1: una tabla entre { } ocupa una sola línea</translation>
    </message>
    <message>
        <source>lists and tables are nested more than %1 deep</source>
        <translation>las listas y las tablas están anidadas a más de %1 niveles</translation>
    </message>
    <message>
        <source>at_most_micro_steps_per_instruction belongs to micro code exercises: it counts the micro-operations of the instructions the pupils record</source>
        <translation>at_most_micro_steps_per_instruction pertenece a los ejercicios de microcódigo: cuenta las microoperaciones de las instrucciones que graban los alumnos</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>micro-operation %1</source>
        <translation>microoperación %1</translation>
    </message>
    <message>
        <source>%1: nothing changed</source>
        <translation>%1: nada ha cambiado</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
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
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Drop programs (.ram, .mit, .mma) or micro code (.mpc with its .nam) to open them</source>
        <translation>Suelte programas (.ram, .mit, .mma) o microcódigo (.mpc con su .nam) para abrirlos</translation>
    </message>
    <message>
        <source>%1 is too large to open.</source>
        <translation>%1 es demasiado grande para abrirlo.</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Copy this link to share the program:</source>
        <translation>Copie este enlace para compartir el programa:</translation>
    </message>
    <message>
        <source>This browser does not let the page keep your work: it is lost when the page is closed. Save it as a file to keep it.</source>
        <translation>Este navegador no permite que la página conserve su trabajo: se perderá al cerrar la página. Guárdelo en un archivo para conservarlo.</translation>
    </message>
    <message>
        <source>The browser has no room left for this page: your work is no longer kept as it changes. Save it as a file to keep it.</source>
        <translation>El navegador no tiene más espacio para esta página: su trabajo ya no se conserva a medida que cambia. Guárdelo en un archivo para conservarlo.</translation>
    </message>
    <message>
        <source>Your work could not be kept in this browser (%1). Save it as a file to keep it.</source>
        <translation>Su trabajo no se pudo conservar en este navegador (%1). Guárdelo en un archivo para conservarlo.</translation>
    </message>
    <message>
        <source>The work kept in this browser could not be read, so the page starts empty.</source>
        <translation>No se pudo leer el trabajo conservado en este navegador, así que la página empieza vacía.</translation>
    </message>
    <message>
        <source>This link was made by a later version of Tobrin and cannot be opened here. Your own work is as it was.</source>
        <translation>Este enlace fue creado por una versión más reciente de Tobrin y no se puede abrir aquí. Su propio trabajo sigue como estaba.</translation>
    </message>
    <message>
        <source>This link is not complete or was changed, so nothing was loaded from it. Your own work is as it was.</source>
        <translation>Este enlace está incompleto o fue modificado, así que no se cargó nada de él. Su propio trabajo sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>RamViewPane</name>
    <message>
        <source>Insert Cell before</source>
        <translation>Insertar celda antes</translation>
    </message>
    <message>
        <source>Delete Current Cell</source>
        <translation>Eliminar la celda actual</translation>
    </message>
    <message>
        <source>Toggle Breakpoint (F9)</source>
        <translation>Activar/desactivar punto de interrupción (F9)</translation>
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
        <translation>Uso: tobrin-run [opciones] PROGRAM
     tobrin-run grade [opciones] EXERCISE SUBMISSION...

Ejecuta un programa Tobrin sin la ventana, como lo haría &quot;Ejecutar código
macro&quot;, hasta que el microcódigo lo detiene con &quot;stopp&quot;, y después muestra los
registros y cada celda de RAM que no vale 00 000.

PROGRAM elige el modo por su extensión, escrita exactamente así:
  .ram          archivo RAM de Tobrin; modo Tobrin, microcódigo &quot;standard.mpc&quot;
  .mit          instrucciones Minzel (formato de archivo RAM); modo Minzel,
                microcódigo &quot;standard_minzel.mpc&quot;
  .mma          programa máquina de Minzel; modo Minzel, como .mit
El juego estándar del modo (.mpc con su .nam) se busca en el directorio actual,
junto a tobrin-run, en ../share/tobrin junto a este y en el directorio de datos
instalado.

Opciones:
  --micro FILE.mpc   usar en su lugar este juego de microcódigo; sus nombres se
                     leen del archivo .nam con el mismo nombre base en el mismo
                     directorio
  --set ADDR=VALUE   poner VALUE (0..%2, es decir, hi * 1000 + lo) en la
                     celda de RAM ADDR (0..%3) tras la carga, antes de
                     ejecutar; puede repetirse
  --max-steps N      detenerse tras N pasos macro como máximo, N de 1 a
                     %4 (por defecto %5)
  --expect ADDR=VALUE
                     tras la parada, comprobar que la celda ADDR contiene VALUE;
                     puede repetirse
  --trace            mostrar una línea por paso macro: la dirección de la
                     instrucción, la instrucción con su nombre y el acumulador
                     después de ella, p. ej. &quot;pc 003  05 010 JMP  acc 00 042&quot;
                     (con --json estas líneas van a la salida de error estándar)
  --json             mostrar en su lugar el estado final como un objeto JSON:
                     program, mode, micro_code, outcome, halted, steps,
                     micro_steps e instructions (lo que usó la ejecución),
                     error (solo si hay un error), registers (pc, ab, db, ins_op,
                     ins_ad, acc, mpc_op, mpc_mc; palabras como hi * 1000 + lo),
                     ram (las celdas distintas de 0: address, value, hi, lo) y
                     expectations (address, expected, got, met). outcome es
                     uno de %1.
                     Un error de uso o de archivo también da un objeto: program
                     y mode cuando se conocen, micro_code si se leyó --micro,
                     outcome &quot;error&quot;, halted false, y error, el mensaje.
                     El JSON es ASCII puro: los demás caracteres son escapes \u,
                     y un byte de un nombre de archivo que no es UTF-8 se
                     escribe como el texto \xNN (NN son sus dos dígitos
                     hexadecimales)
  --break ADDR       detenerse antes de que empiece la instrucción de la
                     dirección de RAM ADDR (0..%3) y mostrar el estado como en
                     una parada; la primera instrucción siempre se ejecuta;
                     puede repetirse
  --trace-csv FILE   escribir en FILE una fila por microoperación como CSV
                     (RFC 4180, con fila de encabezado): index, macro_step,
                     instruction_address, micro_program_address,
                     micro_operation, address_bus, data_bus,
                     instruction_register, program_counter, accumulator y
                     ram_written (la celda que escribió un &quot;db-&gt;ram&quot;,
                     p. ej. &quot;032: 00 042&quot;); un archivo que no se puede escribir
                     se rechaza antes de la ejecución (código de salida 2)
  -h, --help         mostrar este texto

El estado se muestra también cuando la ejecución termina en el límite de pasos
o con un error. Los nombres, nombres de archivo y mensajes se muestran con sus
caracteres de control y los bytes que no son UTF-8 hechos visibles: NUL como
\0, el tabulador como \t, los demás como \xNN.

Calificar una clase:
  tobrin-run grade [opciones] EXERCISE SUBMISSION...
EXERCISE es un archivo de ejercicio (TOML: title, task, mode, kind, micro code,
cases; véase docs/exercises.md). Cada SUBMISSION es un archivo, o una carpeta
en la que se busca, también en sus subcarpetas, lo que pide el ejercicio:
programas .ram (modo Tobrin), programas .mit y .mma (modo Minzel) o microcódigo
.mpc con su .nam al lado. Un archivo se identifica por su nombre de archivo, y
una entrega encontrada en una carpeta, por el nombre de la carpeta y su ruta
dentro de ella. Cada entrega ejecuta todos los casos de prueba, también los
ocultos; la tabla en la salida estándar muestra el resultado de cada caso por
entrega y los puntos. Una entrega que no se puede leer, que no se detiene
dentro de su límite de pasos o cuyo microcódigo falla es una entrada fallida,
con el motivo.
  --csv FILE         escribir también la tabla como CSV: una fila por entrega,
                     una columna por caso (su resultado), points, max_points,
                     passed, error
  --json FILE        escribir también cada resultado como JSON: el ejercicio, y
                     un objeto por entrega con outcome, steps, micro_steps,
                     instructions y points de cada caso y cada valor
                     comprobado, expected (at_most para un coste) y got
  --junit FILE       escribir también XML de JUnit: una suite de pruebas por
                     entrega, un caso de prueba JUnit por caso
  --jobs N           calificar con N hilos (por defecto: uno por núcleo)

Códigos de salida:
  0  el programa se detuvo y se cumplió cada --expect
     grade: cada entrega superó cada caso
  1  el programa se detuvo, pero una celda no contenía lo que indicaba --expect
     grade: una entrega falló un caso
  2  uso incorrecto, o no se pudo leer un archivo (falta o no tiene su formato)
     grade: también un error en el archivo de ejercicio o en un archivo que
     este nombra, o un informe que no se pudo escribir
  3  se alcanzó el límite de pasos antes de que el programa se detuviera
  4  el microcódigo terminó la ejecución con un error (pasó de la celda %6, o
     una instrucción nunca volvió a 000 con &quot;mc:=0&quot;)
  5  la ejecución se paró en una dirección de --break antes de que el programa
     se detuviera
</translation>
    </message>
    <message>
        <source>Try &apos;tobrin-run --help&apos; for more.</source>
        <translation>Pruebe &apos;tobrin-run --help&apos; para más información.</translation>
    </message>
    <message>
        <source>the program did not halt within %1 macro steps (--max-steps sets the limit)</source>
        <translation>el programa no se detuvo en %1 pasos macro (--max-steps fija el límite)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--micro %1: a micro code file is named NAME.mpc, its names NAME.nam beside it</source>
        <translation>--micro %1: un archivo de microcódigo se llama NAME.mpc, y sus nombres, NAME.nam, al lado</translation>
    </message>
    <message>
        <source>--break %1: the address must be a whole number 0..%2</source>
        <translation>--break %1: la dirección debe ser un número entero 0..%2</translation>
    </message>
    <message>
        <source>--max-steps %1: expected a whole number from 1 to %2</source>
        <translation>--max-steps %1: se esperaba un número entero de 1 a %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1: expected ADDR=VALUE, for example 20=42</source>
        <translation>%1: se esperaba ADDR=VALUE, por ejemplo 20=42</translation>
    </message>
    <message>
        <source>%1: the address must be a whole number 0..%2</source>
        <translation>%1: la dirección debe ser un número entero 0..%2</translation>
    </message>
    <message>
        <source>%1: the value must be a whole number 0..%2</source>
        <translation>%1: el valor debe ser un número entero 0..%2</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 indicado dos veces</translation>
    </message>
    <message>
        <source>--jobs %1: expected a whole number from 1 to %2</source>
        <translation>--jobs %1: se esperaba un número entero de 1 a %2</translation>
    </message>
    <message>
        <source>grade: no exercise file given</source>
        <translation>grade: no se indicó ningún archivo de ejercicio</translation>
    </message>
    <message>
        <source>grade: no submission given</source>
        <translation>grade: no se indicó ninguna entrega</translation>
    </message>
    <message>
        <source>grade: an empty submission name</source>
        <translation>grade: un nombre de entrega vacío</translation>
    </message>
    <message>
        <source>no program file given</source>
        <translation>no se indicó ningún archivo de programa</translation>
    </message>
    <message>
        <source>one program file only, got also %1</source>
        <translation>solo se admite un archivo de programa; también se recibió %1</translation>
    </message>
    <message>
        <source>%1: a program file ends in .ram (Tobrin) or .mit or .mma (Minzel), in small letters</source>
        <translation>%1: un archivo de programa termina en .ram (Tobrin), .mit o .mma (Minzel), en minúsculas</translation>
    </message>
    <message>
        <source>halted after %1 macro steps</source>
        <translation>detenido tras %1 pasos macro</translation>
    </message>
    <message>
        <source>not halted: stopped at the limit of %1 macro steps</source>
        <translation>no detenido: parado en el límite de %1 pasos macro</translation>
    </message>
    <message>
        <source>stopped by an error in macro step %1</source>
        <translation>parado por un error en el paso macro %1</translation>
    </message>
    <message>
        <source>stopped at breakpoint %1 after %2 macro steps</source>
        <translation>parado en el punto de interrupción %1 tras %2 pasos macro</translation>
    </message>
    <message>
        <source>expectation failed: cell %1 expected %2 (%3), got %4 (%5)</source>
        <translation>expectativa no cumplida: celda %1, se esperaba %2 (%3), se obtuvo %4 (%5)</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>pc expected %1, got %2</source>
        <translation>pc: se esperaba %1, se obtuvo %2</translation>
    </message>
    <message>
        <source>cell %1 expected %2, got %3</source>
        <translation>celda %1: se esperaba %2, se obtuvo %3</translation>
    </message>
    <message>
        <source>acc expected %1, got %2</source>
        <translation>acc: se esperaba %1, se obtuvo %2</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (y %2 más)</translation>
    </message>
    <message>
        <source>1 submission</source>
        <translation>1 entrega</translation>
    </message>
    <message>
        <source>%1 submissions</source>
        <translation>%1 entregas</translation>
    </message>
    <message>
        <source>1 case</source>
        <translation>1 caso</translation>
    </message>
    <message>
        <source>%1 cases</source>
        <translation>%1 casos</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>submission</source>
        <translation>entrega</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>cases:</source>
        <translation>casos:</translation>
    </message>
    <message>
        <source>%1 (%2, hidden)</source>
        <translation>%1 (%2, oculto)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>marks: ok passed, wrong a value not as expected, steps no halt within the step limit, error the micro code failed, - not run</source>
        <translation>leyenda: ok superado, wrong un valor no es el esperado, steps no se detiene dentro del límite de pasos, error falló el microcódigo, - no ejecutado</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>no superadas:</translation>
    </message>
    <message>
        <source>not graded: %1</source>
        <translation>no calificada: %1</translation>
    </message>
    <message>
        <source>case %1 &quot;%2&quot;: %3: %4</source>
        <translation>caso %1 &quot;%2&quot;: %3: %4</translation>
    </message>
    <message>
        <source>passed: %1 of %2</source>
        <translation>superadas: %1 de %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both write to standard output</source>
        <translation>%1 y %2 no pueden escribir ambos en la salida estándar</translation>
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
Salida estándar:
  Un FILE de --trace-csv, --csv, --json o --junit que sea - (o /dev/stdout) se
  escribe en la salida estándar, y lo que se imprimiría allí en otro caso (el
  estado, las líneas de traza, la tabla) va a la salida de error estándar.
  Cualquier otro FILE que ya exista debe ser un archivo normal (o un enlace a
  uno); un dispositivo, una tubería o un directorio se rechaza antes de la
  ejecución (código de salida 2).
</translation>
    </message>
    <message>
        <source>Out of memory: the runner may use at most %1 MB here.</source>
        <translation>Memoria agotada: tobrin-run puede usar aquí como máximo %1 MB.</translation>
    </message>
    <message>
        <source>%1 does not go with --instructions</source>
        <translation>%1 no va con --instructions</translation>
    </message>
    <message>
        <source>%1 goes with --instructions only</source>
        <translation>%1 solo va con --instructions</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 no va con %2</translation>
    </message>
    <message>
        <source>--instructions lists the micro code alone, not %1</source>
        <translation>--instructions lista solo el microcódigo, no %1</translation>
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
Listar el juego de instrucciones:
  tobrin-run --instructions [--micro FILE.mpc | --minzel] [--json]
muestra cada instrucción que tiene nombre (su código, su nombre, sus
microoperaciones en orden con las descripciones de sus botones) y cuántas
microoperaciones ejecuta un paso macro de ella con la fase de búsqueda (de 000
hasta su primer &quot;ins-&gt;mc&quot;). El microcódigo es el juego estándar de Tobrin, el de
Minzel con --minzel, o el juego que nombra --micro. Una instrucción cuyo
microcódigo no vuelve a 000 con &quot;mc:=0&quot; lo dice: vuelve a empezar con
&quot;ins-&gt;mc&quot;, continúa en la instrucción que cargó con &quot;db-&gt;ins&quot; e &quot;ins-&gt;mc&quot; (al
menos el número), o pasa de la celda 199. Con --json lo mismo como un solo
objeto: mode, micro_code, fetch (end, micro_operations) e instructions (code,
name, end, micro_operations_with_fetch, micro_operations: address, code,
mnemonic, hint); los finales son &quot;returns&quot;, &quot;restarts&quot;, &quot;loads_another&quot; y
&quot;runs_past_end&quot; (los de la fase de búsqueda &quot;enters_instruction&quot;,
&quot;returns_first&quot; y &quot;runs_past_end&quot;). Código de salida 0, o 2 por un uso
incorrecto o un archivo de microcódigo que no se puede leer.
</translation>
    </message>
    <message>
        <source>Fetch: %1 micro-operations, up to &quot;ins-&gt;mc&quot;</source>
        <translation>Fase de búsqueda: %1 microoperaciones, hasta &quot;ins-&gt;mc&quot; inclusive</translation>
    </message>
    <message>
        <source>Fetch: %1 micro-operations, returning to 000 with &quot;mc:=0&quot; before any &quot;ins-&gt;mc&quot;</source>
        <translation>Fase de búsqueda: %1 microoperaciones, vuelve a 000 con &quot;mc:=0&quot; antes de cualquier &quot;ins-&gt;mc&quot;</translation>
    </message>
    <message>
        <source>Fetch: %1 micro-operations, running past cell 199</source>
        <translation>Fase de búsqueda: %1 microoperaciones, pasa de la celda 199</translation>
    </message>
    <message>
        <source>No instruction has a name.</source>
        <translation>Ninguna instrucción tiene nombre.</translation>
    </message>
    <message>
        <source>took %1 micro-operations, at most %2</source>
        <translation>usó %1 microoperaciones, como máximo %2</translation>
    </message>
    <message>
        <source>took %1 instructions, at most %2</source>
        <translation>usó %1 instrucciones, como máximo %2</translation>
    </message>
    <message>
        <source>a recorded instruction took %1 micro-operations, at most %2</source>
        <translation>una instrucción grabada usó %1 microoperaciones, como máximo %2</translation>
    </message>
    <message>
        <source>micro-operations/instructions:</source>
        <translation>microoperaciones/instrucciones:</translation>
    </message>
    <message>
        <source>instructions %1, micro-operations %2</source>
        <translation>instrucciones %1, microoperaciones %2</translation>
    </message>
</context>
<context>
    <name>Tfrm_gmain</name>
    <message>
        <source>Please check manually whether all address references are still correct</source>
        <translation>Compruebe a mano si todas las referencias a direcciones siguen siendo correctas</translation>
    </message>
    <message>
        <source>Micro Programm Code (*.mpc)</source>
        <translation>Código de microprograma (*.mpc)</translation>
    </message>
    <message>
        <source>Micro Code Files (*.mpc)</source>
        <translation>Archivos de microcódigo (*.mpc)</translation>
    </message>
    <message>
        <source>Tobrin RAM file (*.ram)</source>
        <translation>Archivo RAM de Tobrin (*.ram)</translation>
    </message>
    <message>
        <source>RAM file (*.ram)</source>
        <translation>Archivo RAM (*.ram)</translation>
    </message>
    <message>
        <source>Minzel Machine Program (*.mma)</source>
        <translation>Programa máquina de Minzel (*.mma)</translation>
    </message>
    <message>
        <source>Minzel Instructions in Tobrin Format (*.mit)</source>
        <translation>Instrucciones Minzel en formato Tobrin (*.mit)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Tobrin opens programs (.ram, .mit, .mma) and micro code (.mpc): %1 is neither.</source>
        <translation>Tobrin abre programas (.ram, .mit, .mma) y microcódigo (.mpc): %1 no es ninguna de las dos cosas.</translation>
    </message>
    <message>
        <source>%1 - Keyboard</source>
        <translation>%1 - Atajos de teclado</translation>
    </message>
    <message>
        <source>%1

A simulator of a small decimal von Neumann computer for teaching: its whole data path in one window, step by step or running.

Built with Qt %2, used under the GNU Lesser General Public License version 3.</source>
        <translation>%1

Un simulador de un pequeño ordenador decimal de von Neumann para la enseñanza: toda su ruta de datos en una sola ventana, paso a paso o en ejecución continua.

Creado con Qt %2, utilizado bajo la GNU Lesser General Public License, versión 3.</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>Narration</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>What the last command did, in words</source>
        <translation>Lo que hizo la última orden, explicado con palabras</translation>
    </message>
    <message>
        <source>Back in time at entry %1</source>
        <translation>De vuelta a la entrada %1</translation>
    </message>
    <message>
        <source>The timeline keeps at most %1 MB, so its oldest steps were dropped. Everything after them is still there.</source>
        <translation>La línea de tiempo guarda como máximo %1 MB, por lo que se descartaron sus pasos más antiguos. Todo lo posterior sigue ahí.</translation>
    </message>
    <message>
        <source>One macro step</source>
        <translation>Paso macro</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecido</translation>
    </message>
    <message>
        <source>Mode changed</source>
        <translation>Modo cambiado</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Borrar la lista</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Stopped at breakpoint %1</source>
        <translation>Parado en el punto de interrupción %1</translation>
    </message>
    <message>
        <source>Exercises (*.toml)</source>
        <translation>Ejercicios (*.toml)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Instructions %1 · micro-operations %2</source>
        <translation>Instrucciones %1 · microoperaciones %2</translation>
    </message>
    <message>
        <source>Instructions %1 · micro-operations %2 · %3 per instruction</source>
        <translation>Instrucciones %1 · microoperaciones %2 · %3 por instrucción</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Recuentos</translation>
    </message>
    <message>
        <source>Instructions and micro-operations since Reset</source>
        <translation>Instrucciones y microoperaciones desde el restablecimiento</translation>
    </message>
    <message>
        <source>The program in RAM has changes that are not saved. Save them first?</source>
        <translation>El programa en la RAM tiene cambios sin guardar. ¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>The micro code has changes that are not saved. Save them first?</source>
        <translation>El microcódigo tiene cambios sin guardar. ¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>The program in RAM and the micro code have changes that are not saved. Save them first?</source>
        <translation>El programa en la RAM y el microcódigo tienen cambios sin guardar. ¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read and was set aside as %2. Tobrin starts without it.
%3</source>
        <translation>La copia de recuperación %1 no se puede leer y se ha apartado como %2. Tobrin se inicia sin ella.
%3</translation>
    </message>
    <message>
        <source>Tobrin ended without closing its window. The work as it was at %1 was kept. Restore it?</source>
        <translation>Tobrin terminó sin cerrar su ventana. Se conservó el trabajo tal como estaba el %1. ¿Restaurarlo?</translation>
    </message>
    <message>
        <source>it is larger than any recovery copy.</source>
        <translation>es más grande que cualquier copia de recuperación.</translation>
    </message>
</context>
<context>
    <name>Tfrm_options</name>
    <message>
        <source>Tobrin Options</source>
        <translation>Opciones de Tobrin</translation>
    </message>
    <message>
        <source>Instruction Sets Used</source>
        <translation>Juego de instrucciones utilizado</translation>
    </message>
    <message>
        <source>Tobrin Mode</source>
        <translation>Modo Tobrin</translation>
    </message>
    <message>
        <source>Minzel Mode (Minimal Instruction Set + Other Restrictions)</source>
        <translation>Modo Minzel (juego mínimo de instrucciones + otros límites)</translation>
    </message>
    <message>
        <source>Attention: Changeing the option</source>
        <translation>Atención: cambiar la opción</translation>
    </message>
    <message>
        <source>removes RAM content.</source>
        <translation>borra el contenido de la RAM.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tfrm_ramline</name>
    <message>
        <source>Edit RAM Line</source>
        <translation>Editar línea de RAM</translation>
    </message>
    <message>
        <source>Set Memory Cell to Zero</source>
        <translation>Poner la celda a cero</translation>
    </message>
    <message>
        <source>Write To RAM</source>
        <translation>Escribir en la RAM</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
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
        <translation>Datos</translation>
    </message>
</context>
<context>
    <name>TimelineModel</name>
    <message>
        <source>code %1</source>
        <translation>código %1</translation>
    </message>
    <message>
        <source>clicked %1</source>
        <translation>clic en %1</translation>
    </message>
    <message>
        <source>step failed</source>
        <translation>paso fallido</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>edición</translation>
    </message>
    <message>
        <source>load</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>restablecimiento</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>%1 grabada</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>grabación</translation>
    </message>
    <message>
        <source>change</source>
        <translation>cambio</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Micro-operation</source>
        <translation>Microoperación</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Cambios</translation>
    </message>
</context>
<context>
    <name>TimelineWindow</name>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>The oldest entries were dropped to keep the history within its memory; the timeline begins at entry %1.</source>
        <translation>Se descartaron las entradas más antiguas para que el historial no supere su memoria; la línea de tiempo empieza en la entrada %1.</translation>
    </message>
    <message>
        <source>Saving the timeline as CSV…</source>
        <translation>Guardando la línea de tiempo como CSV…</translation>
    </message>
</context>
<context>
    <name>ViewSettings</name>
    <message>
        <source>The view settings file %1 is not a regular file. The window starts with its usual settings, and changes to them are not kept.</source>
        <translation>El archivo de ajustes de vista %1 no es un archivo normal. La ventana se inicia con los ajustes habituales, y los cambios en ellos no se guardan.</translation>
    </message>
    <message>
        <source>The view settings file %1 is larger than %2 bytes. The window starts with its usual settings, and changes to them are not kept until the file is removed.</source>
        <translation>El archivo de ajustes de vista %1 ocupa más de %2 bytes. La ventana se inicia con los ajustes habituales, y los cambios en ellos no se guardan hasta que se elimine el archivo.</translation>
    </message>
</context>
</TS>
