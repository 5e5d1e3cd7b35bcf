#pragma once
// The music decoder's declarations; its code is compiled once, in StbVorbis.c.

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
