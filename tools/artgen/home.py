"""Pictures of the home scene: the stage page, the money bar, the tabs and the exit panel.

Pictures shared with other screens stay in ui.py; this module adds the ones only these
screens use.
"""


def art(theme_mascots=None, story_cast=None):
    """Returns {resource path: SVG text} for these screens."""
    return {}
