// Every operation of the show screen template, for the files that instantiate it.
#pragma once

#include "shows/impl/challenge.h"
#include "shows/impl/competition.h"
#include "shows/impl/judging.h"
#include "shows/impl/leaving.h"
#include "shows/impl/look.h"
#include "shows/impl/pacing.h"
#include "shows/impl/selection.h"
#include "shows/impl/sharing.h"
#include "shows/impl/wardrobe.h"
#include "shows/show_reflection.h"
