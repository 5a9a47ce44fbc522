; Tapwick's installer, one script for both architectures (scripts/dist.sh runs it):
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.0.1 -DARCH=win64|win32 -DSTAGE=DIR -DOUTFILE=FILE Tapwick.nsi
; STAGE holds Tapwick.exe, LEIA-ME.txt and LICENSE.txt. Per user, no elevation, into
; %LOCALAPPDATA%\Programs\Tapwick; silent with /S.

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
!define SHORTCUT "${PRODUCT}.lnk"
; Tapwick's taskbar-button window: a close request to it ends the program.
!define TASKBAR_CLASS "TapwickTaskbarButton"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Tapwick"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor lzma
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "../resources/MainIcon.ico"
!define MUI_UNICON "../resources/MainIcon.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tapwick.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "English"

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
LangString REMOVE_OPTIONS ${LANG_PORTUGUESEBR} "Remover também as opções do Tapwick (chaves HKCU\Software\VOSK Tapwick 1 e 2 do registro)?"
LangString REMOVE_OPTIONS ${LANG_ENGLISH} "Also remove Tapwick's options (registry keys HKCU\Software\VOSK Tapwick 1 and 2)?"

; Closes every running Tapwick (two copies may run), after asking unless silent; quits when the user
; declines or a copy does not end within about 10 s, so that no file in use is replaced or removed.
!macro CLOSE_RUNNING_TAPWICK UN
Function ${UN}CloseRunningTapwick
  FindWindow $0 "${TASKBAR_CLASS}"
  ${If} $0 == 0
    Return
  ${EndIf}
  MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(CLOSE_RUNNING)" /SD IDOK IDOK close
  SetErrorLevel 2
  Quit
close:
  StrCpy $1 0
  ${Do}
    FindWindow $0 "${TASKBAR_CLASS}"
    ${If} $0 == 0
      Sleep 500 ; the process ends just after its windows
      Return
    ${EndIf}
    ${If} $1 >= 50
      MessageBox MB_OK|MB_ICONSTOP "$(STILL_RUNNING)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=2000
    Sleep 200
    IntOp $1 $1 + 1
  ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_TAPWICK ""
!insertmacro CLOSE_RUNNING_TAPWICK "un."

Section "$(SECTION_PROGRAM)" SecProgram
  SectionIn RO
  Call CloseRunningTapwick
  SetOutPath "$INSTDIR"
  ; Stored as it is: the installed exe is the very file of the zip, signature included.
  SetCompress off
  File "${STAGE}/Tapwick.exe"
  SetCompress auto
  File "${STAGE}/LEIA-ME.txt"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\Tapwick.exe"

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
SectionEnd

Section /o "$(SECTION_DESKTOP)" SecDesktop
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\Tapwick.exe"
SectionEnd

Section "Uninstall"
  Call un.CloseRunningTapwick
  Delete "$INSTDIR\Tapwick.exe"
  Delete "$INSTDIR\LEIA-ME.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${SHORTCUT}"
  Delete "$DESKTOP\${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; The start-with-Windows values of both slots: the per-user ones, and the machine-wide ones where
  ; this user may write them (elsewhere the deletion fails and they stay).
  DeleteRegValue HKCU "${RUN_KEY}" "VOSKTapwickAutoStart1"
  DeleteRegValue HKCU "${RUN_KEY}" "VOSKTapwickAutoStart2"
  DeleteRegValue HKLM "${RUN_KEY}" "VOSKTapwickAutoStart1"
  DeleteRegValue HKLM "${RUN_KEY}" "VOSKTapwickAutoStart2"

  MessageBox MB_YESNO|MB_ICONQUESTION "$(REMOVE_OPTIONS)" /SD IDNO IDNO keep_options
  DeleteRegKey HKCU "Software\VOSK Tapwick 1"
  DeleteRegKey HKCU "Software\VOSK Tapwick 2"
keep_options:
SectionEnd
