#pragma once
// Every text a user can see, each written once: its name, its Brazilian Portuguese words, its English
// words. A new text is one more line here; Tr(Txt::Name) shows it in the current language. The
// platform's own error texts ("Invalid data type for '%s'", ...) stay as the system gives them, and the
// application title and the tray tip are the same in both languages.
#include "settings/Language.h"
#include "settings/Release.h" // generated from VERSION

// The application's title: the main window's caption and that of every message box.
inline constexpr const char* kApplicationTitle = "Brookvane Tapwick";

namespace Txt {

// The main window.
inline constexpr UiText Version =
    Texts("Brookvane Tapwick vs " TAPWICK_VERSION, "Brookvane Tapwick v" TAPWICK_VERSION);
inline constexpr UiText LeftClick = Texts("Clique Esquerdo", "Left click");
inline constexpr UiText RightClick = Texts("Clique Direito", "Right click");
inline constexpr UiText StopClicks = Texts("Cancela Cliques", "Stop clicks");
inline constexpr UiText SettingsButton = Texts("Conf.", "Settings");
inline constexpr UiText ExitButton = Texts("Sair", "Exit");
inline constexpr UiText AboutButton = Texts("Sobre", "About");
inline constexpr UiText StatusOff = Texts(" Status: cliques desativados", " Status: clicks off");
inline constexpr UiText StatusLeft = Texts(" Status: clique esquerdo ativado", " Status: left clicks on");
inline constexpr UiText StatusRight = Texts(" Status: clique direito  ativado", " Status: right clicks on");
inline constexpr UiText StatusMiddle = Texts(" Status: clique do meio ativado", " Status: middle clicks on");
inline constexpr UiText StatusKey = Texts(" Status: tecla %s ativada", " Status: pressing %s");
inline constexpr UiText TrayRestore = Texts("Restaurar", "Restore");
inline constexpr UiText TrayClose = Texts("Fechar", "Close");
inline constexpr UiText About = Texts("Brookvane Tapwick\r"
                                      "Versão " TAPWICK_VERSION " (" TAPWICK_RELEASE_DATE_PT ")\r"
                                      "\r"
                                      "Distribuido por Brookvane\r"
                                      "Autor: Equipe Brookvane\r"
                                      "\r"
                                      "Contato: suporte@brookvane.example",
                                      "Brookvane Tapwick\r"
                                      "Version " TAPWICK_VERSION " (" TAPWICK_RELEASE_DATE_EN ")\r"
                                      "\r"
                                      "Distributed by Brookvane\r"
                                      "Author: The Brookvane team\r"
                                      "\r"
                                      "Contact: suporte@brookvane.example");

// The settings dialog.
inline constexpr UiText SettingsCaption = Texts("Configurações", "Settings");
inline constexpr UiText GeneralGroup = Texts("  Configurações Gerais  ", "  General  ");
inline constexpr UiText HideOnRun = Texts("Esconder ao Executar", "Hide while running");
inline constexpr UiText ShowOnStop = Texts("Exibir ao parar Execução", "Show when stopped");
inline constexpr UiText StartWithWindows = Texts("Iniciar com o Windows", "Start with Windows");
inline constexpr UiText MouseGroup = Texts("  Opções do Mouse  ", "  Mouse  ");
inline constexpr UiText Background = Texts("Clicar em Background", "Click in background");
inline constexpr UiText BackgroundHint =
    Texts("Permite executar o Tapwick em um programa mesmo que esteja inativo (minimizado, sem foco)",
          "Lets Tapwick click a program even while it is inactive (minimized, without the focus)");
inline constexpr UiText IntervalGroup = Texts("  Intervalo entre Cliques  ", "  Interval between clicks  ");
inline constexpr UiText NormalMode = Texts("Normal (1 seg)", "Normal (1 s)");
inline constexpr UiText FastMode = Texts("Rápido (200 ms)", "Fast (200 ms)");
inline constexpr UiText HoldMode = Texts("Simular botão pressionado", "Hold the button down");
inline constexpr UiText AdvancedMode = Texts("Avançado", "Advanced");
inline constexpr UiText FixedPointer = Texts("Fixar posição do ponteiro", "Keep the pointer still");
inline constexpr UiText FixedPointerHint =
    Texts("O ponteiro do mouse volta pra posição original antes de clicar.  Não funciona em BackGround.",
          "The mouse pointer goes back to where it was before each click. Does not work in background.");
inline constexpr UiText Repress = Texts("Reativar botão pressionado (a cada:)", "Press again (every:)");
inline constexpr UiText RepressHint =
    Texts("Apenas para o modo \"Simular botão pressionado\". Executa um novo Clique e o mantém pressionado a "
          "cada X tempo determinado.",
          "Only in the mode \"Hold the button down\". Presses the button again, and holds it down, each "
          "time the given period has passed.");
inline constexpr UiText AdvancedInterval = Texts("Intervalo Avançado:", "Advanced interval:");
inline constexpr UiText Hours = Texts("horas", "hours");
inline constexpr UiText Minutes = Texts("minutos", "minutes");
inline constexpr UiText Seconds = Texts("segundos", "seconds");
inline constexpr UiText Milliseconds = Texts("mili segundos", "milliseconds");
inline constexpr UiText LimitGroup = Texts(" Limite de Cliques ", " Click limit ");
inline constexpr UiText LimitHint = Texts("\"0\" = Sem Limites", "\"0\" = No limit");
inline constexpr UiText HotKeysGroup = Texts("  Teclas de Atalho  ", "  Hotkeys  ");
inline constexpr UiText ConfirmGroup = Texts("  Confirma alterações  ", "  Apply changes  ");
inline constexpr UiText ConfirmButton = Texts("Confirma", "Confirm");
inline constexpr UiText CancelButton = Texts("Cancela", "Cancel");
inline constexpr UiText MoreOptionsButton = Texts("Mais opções...", "More options...");

// "Mais opções".
inline constexpr UiText MoreOptionsCaption = Texts("Mais opções", "More options");
inline constexpr UiText MiddleHotKeyHint =
    Texts("Inicia os cliques com o botão do meio. Backspace ou Delete = Sem tecla",
          "Starts clicks of the middle button. Backspace or Delete = No key");
inline constexpr UiText MiddleClick = Texts("Clique do Meio", "Middle click");
inline constexpr UiText WhileHeld = Texts("Clicar só enquanto a tecla de atalho estiver pressionada",
                                          "Click only while the hotkey is held down");
inline constexpr UiText AnyModifiers = Texts("Atalhos valem mesmo com Ctrl, Shift ou Alt pressionadas",
                                             "Hotkeys work even while Ctrl, Shift or Alt is held");
inline constexpr UiText AnyModifiersHint = Texts(
    "Um atalho sem Ctrl, Shift ou Alt também vale enquanto uma delas está pressionada para outra coisa.",
    "A hotkey without Ctrl, Shift or Alt also works while one of them is held for something else.");
inline constexpr UiText WhileHeldHint =
    Texts("Os cliques começam quando a tecla de atalho é pressionada e param quando ela é solta.",
          "Clicks start when the hotkey is pressed and stop when it is released.");
inline constexpr UiText ClicksGroup = Texts("  Cliques  ", "  Clicks  ");
inline constexpr UiText ClicksEachTime = Texts("  Cliques a cada vez  ", "  Clicks each time  ");
inline constexpr UiText ClicksEachTimeHint =
    Texts("Quantos cliques seguidos são dados a cada vez: um (Simples), dois (Duplo) ou três (Triplo).",
          "How many clicks in a row each time: one (Single), two (Double) or three (Triple).");
inline constexpr UiText Single = Texts("Simples", "Single");
inline constexpr UiText Double = Texts("Duplo", "Double");
inline constexpr UiText Triple = Texts("Triplo", "Triple");
inline constexpr UiText VaryInterval = Texts("Variar o intervalo em até ±", "Vary the interval by up to ±");
inline constexpr UiText VaryIntervalHint =
    Texts("Cada clique vem até esse tanto de milissegundos antes ou depois do seu horário; o intervalo médio "
          "não muda. \"0\" = Sem variação",
          "Each click comes up to this many milliseconds before or after its time; the average interval "
          "stays the same. \"0\" = No variation");
inline constexpr UiText Ms = Texts("ms", "ms");
inline constexpr UiText VaryPosition = Texts("Variar a posição em até", "Vary the position by up to");
inline constexpr UiText VaryPositionHint = Texts(
    "Cada clique cai num ponto ao acaso a até esse tanto de pixels do ponto de clique; o ponteiro volta "
    "pro lugar. \"0\" = Sem variação",
    "Each click lands at a random point up to this many pixels from the click point; the pointer goes "
    "back. \"0\" = No variation");
inline constexpr UiText Pixels = Texts("pixels", "pixels");
inline constexpr UiText SequenceGroup = Texts("  Sequência de pontos  ", "  Point sequence  ");
inline constexpr UiText ClickInSequence =
    Texts("Clicar em sequência nos pontos da lista", "Click the points of the list in turn");
inline constexpr UiText ClickInSequenceHint =
    Texts("Cada clique vai para o ponto seguinte da lista, em vez do ponto de clique.",
          "Each click goes to the next point of the list instead of the click point.");
inline constexpr UiText PointsInWindow = Texts("Pontos relativos à janela", "Relative to the window");
inline constexpr UiText PointsInWindowHint =
    Texts("Os pontos ficam na área da janela que está sob o ponteiro quando os cliques começam, e a "
          "acompanham quando ela se move.",
          "The points lie in the window under the pointer when the clicks start, and follow it when it "
          "moves.");
inline constexpr UiText StopAtEnd = Texts("Parar no fim da lista", "Stop at the end of the list");
inline constexpr UiText StopAtEndHint =
    Texts("Os cliques param depois do último ponto, em vez de recomeçar pelo primeiro.",
          "The clicks stop after the last point instead of starting again with the first.");
inline constexpr UiText ColumnX = Texts("X", "X");
inline constexpr UiText ColumnY = Texts("Y", "Y");
inline constexpr UiText ColumnClicks = Texts("Cliques", "Clicks");
inline constexpr UiText PointListHint =
    Texts("Os pontos, na ordem dos cliques. \"Cliques\" = quantas vezes cada ponto é clicado antes do "
          "seguinte.",
          "The points, in the order of the clicks. \"Clicks\" = how many times each point is clicked before "
          "the next one.");
inline constexpr UiText CaptureButton = Texts("Capturar", "Capture");
inline constexpr UiText AddButton = Texts("Adicionar", "Add");
inline constexpr UiText CaptureHint =
    Texts("Esconde as opções: clique no ponto da tela a acrescentar depois do ponto selecionado, ou tecle "
          "Esc para desistir.",
          "Hides the options: click the point of the screen to add after the selected one, or press Esc "
          "to give up.");
inline constexpr UiText RemoveButton = Texts("Remover", "Remove");
inline constexpr UiText UpButton = Texts("Subir", "Move up");
inline constexpr UiText DownButton = Texts("Descer", "Move down");
inline constexpr UiText PointX = Texts("X:", "X:");
inline constexpr UiText PointY = Texts("Y:", "Y:");
inline constexpr UiText PointClicks = Texts("Cliques:", "Clicks:");
// What the point capture shows beside the pointer.
inline constexpr UiText CaptureOnScreen = Texts("Tela", "Screen");
inline constexpr UiText CaptureInWindow = Texts("Janela", "Window");
inline constexpr UiText CaptureInstruction =
    Texts("Clique no ponto a acrescentar — Esc ou o botão direito cancela",
          "Click the point to add — Esc or the right button cancels");
inline constexpr UiText KeyHotKey = Texts("Pressionar Tecla", "Press key");
inline constexpr UiText KeyHotKeyHint =
    Texts("Inicia a pressão da tecla escolhida em \"Tecla\". Backspace ou Delete = Sem tecla",
          "Starts pressing the key chosen under \"Key\". Backspace or Delete = No key");
inline constexpr UiText KeyGroup = Texts("  Tecla  ", "  Key  ");
inline constexpr UiText PressKeyLabel = Texts("Tecla a pressionar", "Key to press");
inline constexpr UiText PressKeyHint = Texts(
    "Pressione aqui a tecla, com Ctrl, Shift ou Alt se quiser. Enter e depois qualquer tecla (Tab, Esc, "
    "Enter, Backspace...) toma essa tecla como ela é. Backspace = Sem tecla",
    "Press the key here, with Ctrl, Shift or Alt if you like. Enter, then any key (Tab, Esc, Enter, "
    "Backspace...), takes that key as it is. Backspace = No key");
inline constexpr UiText PressKeyPrompt = Texts("Pressione a tecla...", "Press the key...");
inline constexpr UiText StopGroup = Texts("  Parar  ", "  Stop  ");
inline constexpr UiText StopAfter = Texts("Parar depois de", "Stop after");
inline constexpr UiText StopAfterHint =
    Texts("A execução termina sozinha esse tanto de segundos depois de começar. \"0\" = Não para",
          "The run ends by itself this many seconds after it starts. \"0\" = Does not stop");
inline constexpr UiText StopOnMove =
    Texts("Parar quando o mouse se mover mais de", "Stop when the mouse moves more than");
inline constexpr UiText StopOnMoveHint =
    Texts("A execução termina assim que você move o ponteiro mais que esse tanto de pixels de onde ele "
          "estava; os movimentos do próprio Tapwick não contam. \"0\" = Não para",
          "The run ends as soon as you move the pointer farther than this many pixels from where it stood; "
          "Tapwick's own moves do not count. \"0\" = Does not stop");
// Each language is named in its own words, so that either can be found from the other.
inline constexpr UiText LanguageGroup = Texts("  Idioma (Language)  ", "  Idioma (Language)  ");
inline constexpr UiText Portuguese = Texts("Português (Brasil)", "Português (Brasil)");
inline constexpr UiText English = Texts("English", "English");
inline constexpr UiText OkButton = Texts("OK", "OK");
inline constexpr UiText CancelarButton = Texts("Cancelar", "Cancel");

// The names of keys and mouse buttons, where a hotkey is shown or told.
inline constexpr UiText MiddleButton = Texts("Botão do meio", "Middle button");
inline constexpr UiText SideButton1 = Texts("Botão lateral 1", "Side button 1");
inline constexpr UiText SideButton2 = Texts("Botão lateral 2", "Side button 2");
inline constexpr UiText SpaceKey = Texts("Espaço", "Space");
inline constexpr UiText LeftArrow = Texts("Seta para a esquerda", "Left arrow");
inline constexpr UiText RightArrow = Texts("Seta para a direita", "Right arrow");
inline constexpr UiText UpArrow = Texts("Seta para cima", "Up arrow");
inline constexpr UiText DownArrow = Texts("Seta para baixo", "Down arrow");

// Messages.
inline constexpr UiText MaxHours =
    Texts("Valor máximo disponivel é 720 h!", "The largest value allowed is 720 h!");
inline constexpr UiText MaxMinutes =
    Texts("Valor máximo disponivel é 59 min!", "The largest value allowed is 59 min!");
inline constexpr UiText MaxSeconds =
    Texts("Valor máximo disponivel é 59 s!", "The largest value allowed is 59 s!");
inline constexpr UiText MaxMilliseconds =
    Texts("Valor máximo disponivel é 999 ms!", "The largest value allowed is 999 ms!");
inline constexpr UiText MaxClickLimit =
    Texts("Valor máximo disponivel é 1.000.000!", "The largest value allowed is 1,000,000!");
inline constexpr UiText MaxIntervalVariation =
    Texts("Valor máximo disponivel é 9.999 ms!", "The largest value allowed is 9,999 ms!");
inline constexpr UiText MaxPositionVariation =
    Texts("Valor máximo disponivel é 500 pixels!", "The largest value allowed is 500 pixels!");
inline constexpr UiText MaxStopAfter =
    Texts("Valor máximo disponivel é 86.400 s!", "The largest value allowed is 86,400 s!");
inline constexpr UiText MaxStopOnMove =
    Texts("Valor máximo disponivel é 1.000 pixels!", "The largest value allowed is 1,000 pixels!");
inline constexpr UiText MaxCoordinate =
    Texts("Valor máximo disponivel é 32.767 pixels!", "The largest value allowed is 32,767 pixels!");
inline constexpr UiText MinCoordinate =
    Texts("Valor mínimo disponivel é -32.768 pixels!", "The smallest value allowed is -32,768 pixels!");
inline constexpr UiText MaxPointClicks =
    Texts("Valor máximo disponivel é 9.999 cliques!", "The largest value allowed is 9,999 clicks!");
inline constexpr UiText MinPointClicks =
    Texts("Valor mínimo disponivel é 1 clique!", "The smallest value allowed is 1 click!");
inline constexpr UiText PointListFull =
    Texts("A lista já tem o máximo de 100 pontos!", "The list already holds the most points allowed, 100!");
inline constexpr UiText FillAdvancedInterval =
    Texts("Preencha ao menos um Intervalo Avançado!", "Fill in at least one field of the advanced interval!");
inline constexpr UiText MinClickPeriod =
    Texts("Valor mínimo disponivel é 20 ms!", "The smallest value allowed is 20 ms!");
inline constexpr UiText HotKeyNotAllowed = Texts(
    "As Teclas aceitas são qualquer tecla ou os botões do meio e laterais do mouse, podem ser combinados "
    "com Ctrl, Shift ou Alt !!!",
    "The accepted keys are any key or the middle and side mouse buttons, optionally with Ctrl, Shift or "
    "Alt.");
inline constexpr UiText PlainTypingKey = Texts(
    "A tecla %s sem Ctrl, Shift ou Alt deixará de funcionar nos outros programas enquanto o Tapwick "
    "estiver aberto.",
    "Without Ctrl, Shift or Alt, the key %s will stop working in other programs while Tapwick is open.");
inline constexpr UiText HotKeyOfOtherCopy = Texts("A tecla %s já é usada pela outra cópia do Tapwick.",
                                                  "The key %s is already used by the other copy of Tapwick.");
inline constexpr UiText HotKeyInUse = Texts("Tecla de atalho já está sendo utilizado em outro clique!!!",
                                            "This hotkey is already used for another click!");
inline constexpr UiText HotKeyRefused =
    Texts("Erro criar tecla de atalho %s", "Could not register the hotkey %s");
inline constexpr UiText AutoStartNeedsAdministrator = Texts(
    "\"Iniciar com o Windows\" continua ativado: a entrada vale para todos os usuários deste computador e "
    "só pode ser removida com direitos de administrador.\rExecute o Tapwick como administrador para "
    "desativar esta opção.",
    "\"Start with Windows\" stays on: the entry serves every user of this computer and only an "
    "administrator can remove it.\rRun Tapwick as administrator to turn this option off.");
inline constexpr UiText RepressTooShort = Texts("Tempo da reativação do clique deve ser maior ou igual a 1s!",
                                                "The time to press the button again must be 1 s or more!");
inline constexpr UiText ClickPeriodTooShort =
    Texts("Tempo do clique é inválido, valor deve ser maior que 20 ms!",
          "The click time is not valid: it must be more than 20 ms!");
inline constexpr UiText DoubleClickPeriodTooShort =
    Texts("Tempo do clique é inválido para cliques duplos, valor deve ser maior ou igual a %s ms!",
          "The click time is not valid for double clicks: it must be %s ms or more!");
inline constexpr UiText TripleClickPeriodTooShort =
    Texts("Tempo do clique é inválido para cliques triplos, valor deve ser maior ou igual a %s ms!",
          "The click time is not valid for triple clicks: it must be %s ms or more!");
inline constexpr UiText PointsWindowClosed =
    Texts("A janela dos pontos foi fechada; os cliques pararam.",
          "The window of the points was closed; the clicks stopped.");
inline constexpr UiText BackgroundRefused =
    Texts("Não é possível usar o \"Clique em Background\" na janela clicada!\r\r"
          "Tente deixar a janela ativa antes de executar o Tapwick!",
          "\"Click in background\" cannot be used on the clicked window!\r\r"
          "Try making the window active before starting Tapwick!");
inline constexpr UiText ProtectedWindow =
    Texts("A janela clicada pertence a um programa executado como administrador: o Windows não deixa o "
          "Tapwick clicar nela!\r\r"
          "Para clicar nesse programa, execute também o Tapwick como administrador.",
          "The clicked window belongs to a program run as administrator: Windows does not let Tapwick click "
          "it!\r\r"
          "To click that program, run Tapwick as administrator too.");
inline constexpr UiText NoPressKey =
    Texts("Escolha a tecla a pressionar em \"Mais opções\".", "Choose the key to press in \"More options\".");
inline constexpr UiText EmptyPointList =
    Texts("A lista de pontos está vazia!\r\r"
          "Acrescente pontos em \"Mais opções\" ou desmarque \"Clicar em sequência nos pontos da lista\".",
          "The list of points is empty!\r\r"
          "Add points in \"More options\" or clear \"Click the points of the list in turn\".");

// Profiles.
inline constexpr UiText ProfilesButton = Texts("Perfis...", "Profiles...");
inline constexpr UiText ProfilesCaption = Texts("Perfis", "Profiles");
inline constexpr UiText ProfilesGroup = Texts("  Perfis  ", "  Profiles  ");
inline constexpr UiText SaveAsButton = Texts("Salvar como...", "Save as...");
inline constexpr UiText ApplyButton = Texts("Aplicar", "Apply");
inline constexpr UiText RenameButton = Texts("Renomear...", "Rename...");
inline constexpr UiText DeleteButton = Texts("Excluir", "Delete");
inline constexpr UiText ExportButton = Texts("Exportar...", "Export...");
inline constexpr UiText ImportButton = Texts("Importar...", "Import...");
inline constexpr UiText ProfileHotKey = Texts("Atalho do perfil", "Profile hotkey");
inline constexpr UiText CloseButton = Texts("Fechar", "Close");
inline constexpr UiText TrayProfiles = Texts("Perfis", "Profiles");
inline constexpr UiText ProfileNamePrompt = Texts("Nome do perfil:", "Profile name:");
inline constexpr UiText ProfileFileKind = Texts("Perfis do Tapwick", "Tapwick profiles");
inline constexpr UiText ProfileNameRule =
    Texts("O nome de um perfil tem de 1 a 40 caracteres, sem caracteres de controle!",
          "A profile name has 1 to 40 characters, with no control characters!");
inline constexpr UiText ProfileLimit =
    Texts("Já há 50 perfis: exclua um antes de salvar outro!",
          "There are 50 profiles already: delete one before saving another!");
inline constexpr UiText ProfileReplace =
    Texts("Já existe um perfil \"%s\". Substituí-lo?", "A profile \"%s\" exists already. Replace it?");
inline constexpr UiText ProfileNameTaken =
    Texts("Já existe um perfil \"%s\"!", "A profile \"%s\" exists already!");
inline constexpr UiText ProfileDeleteAsk = Texts("Excluir o perfil \"%s\"?", "Delete the profile \"%s\"?");
inline constexpr UiText ProfileValuesReset =
    Texts("O perfil \"%s\" tem valores inválidos, que ficaram com o padrão:",
          "The profile \"%s\" holds values that are not valid, which took their defaults:");
inline constexpr UiText ProfileFileRefused =
    Texts("O arquivo não é um perfil do Tapwick!", "The file is not a Tapwick profile!");
inline constexpr UiText ProfileFileValuesReset =
    Texts("Valores inválidos ou desconhecidos no arquivo, que ficaram com o padrão:",
          "Values of the file that are not valid or not known, which took their defaults:");
inline constexpr UiText ProfileFileFailed =
    Texts("Não foi possível ler ou gravar o arquivo %s!", "Could not read or write the file %s!");

// The command line.
inline constexpr UiText CommandLineUsage =
    Texts("Uso: Tapwick.exe [/slot 2] [/profile NOME] [/start left|right|middle|key | /stop | /toggle "
          "left|right|middle|key]",
          "Usage: Tapwick.exe [/slot 2] [/profile NAME] [/start left|right|middle|key | /stop | /toggle "
          "left|right|middle|key]");
inline constexpr UiText CommandLineUnknown = Texts("Opção desconhecida: %s", "Unknown switch: %s");
inline constexpr UiText CommandLineMissingValue = Texts("Falta o valor de %s", "%s needs a value");
inline constexpr UiText CommandLineBadValue = Texts("Valor inválido: %s", "Not a valid value: %s");
inline constexpr UiText CommandLineTwice = Texts("Opção repetida: %s", "Switch given twice: %s");
inline constexpr UiText CommandLineOneAction =
    Texts("Use só uma de /start, /stop e /toggle", "Use only one of /start, /stop and /toggle");
inline constexpr UiText CommandLineUnknownProfile =
    Texts("Não há perfil chamado \"%s\"", "There is no profile named \"%s\"");
inline constexpr UiText CommandLineUnreachable =
    Texts("Nenhuma cópia do Tapwick no espaço %s pôde ser alcançada",
          "No copy of Tapwick in slot %s could be reached");

} // namespace Txt
