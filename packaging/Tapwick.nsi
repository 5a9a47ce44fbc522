; Tapwick's installer, one script for both architectures (scripts/dist.sh runs it):
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.0.1 -DARCH=win64|win32 -DSTAGE=DIR -DOUTFILE=FILE Tapwick.nsi
; STAGE holds Tapwick.exe, LEIA-ME.txt, README.txt and LICENSE.txt. Per user, no elevation, into
; %LOCALAPPDATA%\Programs\Tapwick; silent with /S.
; The installer's language is asked for at its start (silently, Windows's display language decides, and
; Portuguese where it is neither); installed in English, Tapwick first starts in English too.
; An upgrade is all or nothing as far as Windows is told: a file that cannot be replaced stops the
; installation (exit code 2 when silent), and the uninstall entry, with its version, is written only once
; every file is in place. The uninstaller likewise keeps the entry until the program's files are gone.

Unicode true
!if "${ARCH}" == "win64"
  Target amd64-unicode
!else if "${ARCH}" == "win32"
  Target x86-unicode
!else
  !error "ARCH must be win64 or win32"
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Brookvane Tapwick"
!define PUBLISHER "Brookvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tapwick"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define OPTIONS_KEY_1 "Software\VOSK Tapwick 1"
!define OPTIONS_KEY_2 "Software\VOSK Tapwick 2"
!define SHORTCUT "${PRODUCT}.lnk"
; Tapwick's taskbar-button window: a close request to it ends the program.
!define TASKBAR_CLASS "TapwickTaskbarButton"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Tapwick"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor lzma
; A file in use is never skipped: the message offers Retry or Cancel, and silently it is Cancel.
AllowSkipFiles off
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "../resources/MainIcon.ico"
!define MUI_UNICON "../resources/MainIcon.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tapwick.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_SHOW DirectoryShow
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShow
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "English"
!define MUI_LANGDLL_WINDOWTITLE "${PRODUCT}"
!define MUI_LANGDLL_INFO "Escolha o idioma. / Choose the language."

; The installer's own version block (of the first language).
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) Equipe Brookvane"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}.0"
VIAddVersionKey "ProductVersion" "${VERSION}"


LangString SECTION_PROGRAM ${LANG_PORTUGUESEBR} "Tapwick (atalho no menu Iniciar)"
LangString SECTION_PROGRAM ${LANG_ENGLISH} "Tapwick (Start menu shortcut)"
LangString SECTION_DESKTOP ${LANG_PORTUGUESEBR} "Atalho na área de trabalho"
LangString SECTION_DESKTOP ${LANG_ENGLISH} "Desktop shortcut"
LangString CLOSE_RUNNING ${LANG_PORTUGUESEBR} "O Tapwick está aberto. Clique em OK para fechá-lo e continuar, ou em Cancelar para sair."
LangString CLOSE_RUNNING ${LANG_ENGLISH} "Tapwick is running. Click OK to close it and go on, or Cancel to quit."
LangString STILL_RUNNING ${LANG_PORTUGUESEBR} "Não foi possível fechar o Tapwick. Feche-o e tente de novo."
LangString STILL_RUNNING ${LANG_ENGLISH} "Tapwick could not be closed. Close it and try again."
LangString NOT_REMOVED ${LANG_PORTUGUESEBR} "Não foi possível remover os arquivos do Tapwick em $INSTDIR, e ele continua instalado. Feche o programa que os usa e tente de novo."
LangString NOT_REMOVED ${LANG_ENGLISH} "Tapwick's files in $INSTDIR could not be removed, so it stays installed. Close the program that uses them and try again."
LangString FOR_THIS_ACCOUNT ${LANG_PORTUGUESEBR} "Executado como administrador, este instalador instala o Tapwick só para a conta em que roda, $R9. Se o Tapwick é para outra conta, execute o instalador nela sem direitos de administrador."
LangString FOR_THIS_ACCOUNT ${LANG_ENGLISH} "Run as administrator, this installer installs Tapwick for the account it runs as, $R9, alone. If Tapwick is for another account, run the installer there without administrator rights."
LangString REMOVE_OPTIONS ${LANG_PORTUGUESEBR} "Remover também as opções do Tapwick (chaves HKCU\Software\VOSK Tapwick 1 e 2 do registro)?"
LangString REMOVE_OPTIONS ${LANG_ENGLISH} "Also remove Tapwick's options (registry keys HKCU\Software\VOSK Tapwick 1 and 2)?"

; Closes the Tapwick copies that run this installation's Tapwick.exe (two copies may run), after asking
; unless silent, and waits on each process's handle until it has ended; quits when the user declines or
; a copy has not ended within 10 s, so that no file in use is replaced or removed. A copy started from
; elsewhere (a zip) is left alone. $R0 window, $R1 process id, $R2 process handle, $R3 its exe, $R4 ours.
!macro CLOSE_RUNNING_TAPWICK UN
Function ${UN}CloseRunningTapwick
  StrCpy $R4 "$INSTDIR\Tapwick.exe"
  ; The process's path is the long form; $INSTDIR may be given in short 8.3 names.
  System::Call 'kernel32::GetLongPathNameW(w R4, w .R5, i ${NSIS_MAX_STRLEN}) i .R6'
  ${If} $R6 > 0
    StrCpy $R4 $R5
  ${EndIf}
  StrCpy $R7 "" ; set once the user agreed
  StrCpy $R0 0
  ${Do}
    FindWindow $R0 "${TASKBAR_CLASS}" "" 0 $R0
    ${If} $R0 == 0
      Return
    ${EndIf}
    System::Call 'user32::GetWindowThreadProcessId(p R0, *i 0 R1)'
    ; SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION
    System::Call 'kernel32::OpenProcess(i 0x101000, i 0, i R1) p .R2'
    ${If} $R2 == 0
      ${Continue}
    ${EndIf}
    StrCpy $R3 ""
    System::Call 'kernel32::QueryFullProcessImageNameW(p R2, i 0, w .R3, *i ${NSIS_MAX_STRLEN})'
    ${If} $R3 != $R4 ; case-insensitive, as paths are
      System::Call 'kernel32::CloseHandle(p R2)'
      ${Continue}
    ${EndIf}
    ${If} $R7 == ""
      MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(CLOSE_RUNNING)" /SD IDOK IDOK agreed
      System::Call 'kernel32::CloseHandle(p R2)'
      SetErrorLevel 2
      Quit
    agreed:
      StrCpy $R7 1
    ${EndIf}
    SendMessage $R0 ${WM_CLOSE} 0 0 /TIMEOUT=2000
    System::Call 'kernel32::WaitForSingleObject(p R2, i 10000) i .R6'
    System::Call 'kernel32::CloseHandle(p R2)'
    ${If} $R6 != 0 ; WAIT_OBJECT_0
      MessageBox MB_OK|MB_ICONSTOP "$(STILL_RUNNING)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    StrCpy $R0 0 ; its windows are gone: search again from the first
  ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_TAPWICK ""
!insertmacro CLOSE_RUNNING_TAPWICK "un."

; Elevated, the installer writes into the folders and registry of the account it runs as, which may not
; be the one signed in: it says so, and starts no Tapwick at the end (that copy would run elevated).
Var Elevated

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
  StrCpy $Elevated ""
  ; TOKEN_QUERY; TokenElevation is 20, its one field TokenIsElevated
  System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p 0 R0) i .R1'
  ${If} $R1 != 0
    System::Call 'advapi32::GetTokenInformation(p R0, i 20, *i 0 R2, i 4, *i 0 R3) i .R1'
    System::Call 'kernel32::CloseHandle(p R0)'
    ${If} $R1 != 0
    ${AndIf} $R2 != 0
      StrCpy $Elevated 1
    ${EndIf}
  ${EndIf}
FunctionEnd

Function DirectoryShow
  ${If} $Elevated == 1
    ReadEnvStr $R9 USERNAME
    SendMessage $mui.DirectoryPage.Text ${WM_SETTEXT} 0 "STR:$(FOR_THIS_ACCOUNT)"
  ${EndIf}
FunctionEnd

Function FinishShow
  ${If} $Elevated == 1
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

; Installed in English, Tapwick is to start in English: its first slot gets Language = "en", unless it
; holds a Language value already (of any text or type: the person's own choice). The second slot's key is
; never created, since the second copy takes the first slot's options while its own key is missing.
; The value is looked up by its name under HKEY_CURRENT_USER (RRF_RT_ANY | RRF_NOEXPAND: any type, no data
; read), since an enumeration cannot tell the unnamed default value from its end.
Function PresetEnglish
  ${If} $LANGUAGE != ${LANG_ENGLISH}
    Return
  ${EndIf}
  System::Call 'advapi32::RegGetValueW(p 0x80000001, w "${OPTIONS_KEY_1}", w "Language", i 0x1000FFFF, p 0, p 0, p 0) i .R0'
  ${If} $R0 == 0
    Return
  ${EndIf}
  WriteRegStr HKCU "${OPTIONS_KEY_1}" "Language" "en"
FunctionEnd

Section "$(SECTION_PROGRAM)" SecProgram
  SectionIn RO
  Call CloseRunningTapwick
  SetOutPath "$INSTDIR"
  ; Stored as it is: the installed exe is the very file of the zip, signature included.
  SetCompress off
  File "${STAGE}/Tapwick.exe"
  SetCompress auto
  File "${STAGE}/LEIA-ME.txt"
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  ClearErrors
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(^CantWrite)$INSTDIR\uninstall.exe" /SD IDOK
    Abort
  ${EndIf}
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\Tapwick.exe"

  ; Only now, with every file in place, is Windows told of this version.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tapwick.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  Call PresetEnglish
SectionEnd

Section /o "$(SECTION_DESKTOP)" SecDesktop
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\Tapwick.exe"
SectionEnd

; Deletes the Run value NAME under ROOT when it names this installation's Tapwick.exe, in double quotes as
; Tapwick writes it or bare (the comparison ignores the case of the letters, as paths do).
!macro DeleteRunValueOfThisCopy ROOT NAME
  ClearErrors
  ReadRegStr $R0 ${ROOT} "${RUN_KEY}" "${NAME}"
  ${IfNot} ${Errors}
    ${If} $R0 == '"$INSTDIR\Tapwick.exe"'
    ${OrIf} $R0 == "$INSTDIR\Tapwick.exe"
      DeleteRegValue ${ROOT} "${RUN_KEY}" "${NAME}"
    ${EndIf}
  ${EndIf}
!macroend

Section "Uninstall"
  Call un.CloseRunningTapwick
  Delete "$INSTDIR\Tapwick.exe"
  Delete "$INSTDIR\LEIA-ME.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  ; A file kept (in use) keeps the uninstaller and the entry, so that it can be run again.
  ${If} ${FileExists} "$INSTDIR\Tapwick.exe"
  ${OrIf} ${FileExists} "$INSTDIR\LEIA-ME.txt"
  ${OrIf} ${FileExists} "$INSTDIR\README.txt"
  ${OrIf} ${FileExists} "$INSTDIR\LICENSE.txt"
    MessageBox MB_OK|MB_ICONSTOP "$(NOT_REMOVED)" /SD IDOK
    Abort
  ${EndIf}
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${SHORTCUT}"
  Delete "$DESKTOP\${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; The start-with-Windows values of both slots that start this installation's Tapwick: the per-user ones,
  ; and the machine-wide ones where this user may write them (elsewhere the deletion fails and they stay).
  ; A value that starts another copy is that copy's.
  !insertmacro DeleteRunValueOfThisCopy HKCU "VOSKTapwickAutoStart1"
  !insertmacro DeleteRunValueOfThisCopy HKCU "VOSKTapwickAutoStart2"
  !insertmacro DeleteRunValueOfThisCopy HKLM "VOSKTapwickAutoStart1"
  !insertmacro DeleteRunValueOfThisCopy HKLM "VOSKTapwickAutoStart2"

  MessageBox MB_YESNO|MB_ICONQUESTION "$(REMOVE_OPTIONS)" /SD IDNO IDNO keep_options
  DeleteRegKey HKCU "${OPTIONS_KEY_1}"
  DeleteRegKey HKCU "${OPTIONS_KEY_2}"
keep_options:
SectionEnd
