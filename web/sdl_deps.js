// SDL 2.26's emscripten code calls these runtime helpers without declaring them; this
// library pulls them into the build.
mergeInto(LibraryManager.library, {
  dressup_sdl_deps__deps: ["$autoResumeAudioContext", "$dynCall"],
  dressup_sdl_deps: function () {},
});
