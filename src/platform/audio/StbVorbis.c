/* The Ogg Vorbis decoder the music plays through: Debian's single-file stb_vorbis, compiled
   once here. It needs no library of its own, so the browser build gets it the same way. */
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
