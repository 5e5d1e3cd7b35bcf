"""Pictures of the home overlays: the upgrade page, the settings menu, the shop and the story chapters.

Pictures shared with other screens stay in ui.py; this module adds the ones only these
screens use.
"""


def art(theme_mascots=None, story_cast=None):
    """Returns {resource path: SVG text} for these screens."""
    return {}
