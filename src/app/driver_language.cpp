// `language [CODE]`: the language texts are looked up in, or a change of it for the rest of
// the run (not kept in the preferences; the settings row keeps the player's choice).
#include "app/driver_commands.h"
#include "platform/io/language.h"

namespace app {
namespace {

eng::Json language(Driver& d, const std::vector<std::string>& args, const std::string&) {
  if (args.size() > 1) throw DriverError("usage: language [CODE]");
  if (args.size() == 1) {
    if (!eng::Language::use(args[0])) {
      std::string codes;
      for (const auto& c : eng::Language::all()) codes += (codes.empty() ? "" : ", ") + c.code;
      throw DriverError("language: unknown language (one of " + codes + ")");
    }
    d.runFrame();
  }
  return eng::Json{{"language", eng::Language::current()}};
}

}  // namespace

std::vector<CommandSpec> languageCommands() {
  return {{"language",
           language,
           {{"language [CODE]",
             "the language in use, or switch to CODE (en, es, pt_BR, fr, hi, ar) for the rest of the run; labels follow "
             "at the next frame; answers `{\"language\":CODE}`"}}}};
}

}  // namespace app
