// The standard modal dialogs: message, yes/no question, one-line input, printer check. Each is
// centred on the screen, runs through ExecView and restores the screen when it closes.
// "\r" in a message starts a new line.
#pragma once

#include <cstdint>
#include <string>

#include "ui/window.h"

// " INFO " box with "   OK   ". A line too long for the screen is cut and ends with "...", so
// the box stays on the screen whatever the text (Text keeps it whole).
class InfoBox : public Window {
 public:
  explicit InfoBox(const std::string& text);
  void Draw() override;
  std::string Text;
};

// Prompt, an input line of maxLen characters, "   OK   " and " Annule ".
class InputDialog : public Window {
 public:
  InputDialog(const std::string& prompt, const std::string& title, int maxLen);
  void Draw() override;
  std::string Text;
};

// Question with "  OUI  " (cmOK, Enter) and "  NON  " (cmCancel, Esc).
class YesNoDialog : public Window {
 public:
  YesNoDialog(const std::string& question, const std::string& title);
  void Draw() override;
  std::string Text;
};

// Returns when the pupil closes the box (Enter, OK, Esc, right click) or cmQuit closes it.
void MessageBox(const std::string& text);
// True exactly when answered OUI (Enter).
bool ConfirmBox(const std::string& text, const std::string& title);
// Edits s (starting with its current text, 20 characters); s is emptied unless ended with OK.
void InputBox(std::string& s, const std::string& prompt, const std::string& title);
void InputBoxLen(std::string& s, const std::string& prompt, const std::string& title, int maxLen);
// True when the printer is ready, after at most one reminder; else tells the pupil.
bool CheckPrinter();
