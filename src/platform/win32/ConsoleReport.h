#pragma once
// Tells the user of a command line why it did what it did: on the console that started the program
// when there is one, in one message box otherwise.
#include <string>

// '\r' separates lines of the text.
void ReportToUser(const std::string& text, const std::string& title);
