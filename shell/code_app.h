// The first layer of the shell above Application: the pupil code from the command line or the
// "CODE" dialog, the check that it has a score file, and the registration of a new pupil.
#pragma once

#include <string>

#include "shell/score_file.h"
#include "ui/application.h"
#include "ui/window.h"

class InputLine;

class CodeApp : public Application {
 public:
  // Application with that driver; the first parameter whose text is a plain code and whose
  // score file exists gives the code (cut to 8) and posts cmCodeGiven, else cmAskCode is posted.
  explicit CodeApp(int driver);

  // cmScores, cmAskCode and cmCodeGiven, consumed; the rest passes on.
  void HandleEvent(InputEvent& event) override;
  // Called once a code is set; ExerciseApp gives it its body.
  virtual void CodeEntered() {}

  // The "CODE" dialog: OK with a code sets it and calls CodeEntered; else cmQuit is posted.
  void AskCode();
  // Accepts PupilCode when its score file exists; refuses at once a code that can name no score
  // file; else offers the registration. On return PupilCode is still set (accepted) or empty
  // with cmAskCode or cmQuit posted.
  void CheckCode();

  std::string PupilCode;  // at most 8 characters; empty while no pupil is known

 private:
  // "Code ... non valide! Désolé.", then the "CODE" dialog again.
  void RefuseCode();
};

// "CODE": an input line of 8 characters, "   OK   " and " Lister ". Data record: the code as a
// length-prefixed string of at most 8 characters.
class CodeDialog : public Window {
 public:
  CodeDialog();
  void Show() override;
  void HandleEvent(InputEvent& event) override;
  InputLine* Line;
};

// "INSCRIPTION": last name, first name and class. Data record: the 53 bytes of a PupilRecord.
class RegistrationDialog : public Window {
 public:
  RegistrationDialog();
  void Show() override;
  void HandleEvent(InputEvent& event) override;
};
