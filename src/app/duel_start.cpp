/*
 * Sets the game mode and the scene only once the code is accepted; a refusal is both shown to the
 * player and returned to the caller.
 */
#include "app/duel_start.h"

#include "platform/core/player_notice_sink.h"
#include "platform/core/translate.h"
#include "shows/duel.h"
#include "state/game_manager.h"

namespace app {

std::string takeDuelAtStart(const std::string& text, std::string& first) {
  game::Duels& duels = game::Duels::Instance();
  if (std::string why = duels.Take(text); !why.empty()) {
    eng::noticePlayer(eng::trf("This duel cannot be played: {0}", {why}));
    return why;
  }
  // Both programs load `first` after this returns, so the mode is in place before that scene
  // starts.
  game::GameManager::Instance().selectedmode = 1;
  first = duels.pendingScene();
  return {};
}

}  // namespace app
