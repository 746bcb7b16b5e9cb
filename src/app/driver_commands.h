// The driver's one table of commands: each command's name, the forms it is written in with
// what each does, and the function that runs it. Dispatch, `help` and the README's table of
// commands all come from it (a test compares the README with it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"

namespace app {

// One way of writing a command ("expect ADDRESS = JSON") and what it does, as the README says it.
struct CommandForm {
  std::string_view form;
  std::string_view does;
};

struct CommandSpec {
  std::string_view name;  // the first word of the line
  Driver::Command run;
  std::vector<CommandForm> forms;
};

// Each file of commands gives its part of the table.
std::vector<CommandSpec> coreCommands();
std::vector<CommandSpec> renderCommands();
std::vector<CommandSpec> adCommands();
std::vector<CommandSpec> languageCommands();
std::vector<CommandSpec> keyCommands();
std::vector<CommandSpec> monkeyCommands();

// Every command, in the order `help` and the README list them.
const std::vector<CommandSpec>& commandTable();
// The table as the README writes it: a Markdown table "| command | does |", a row a form.
std::string commandTableMarkdown();

}  // namespace app
