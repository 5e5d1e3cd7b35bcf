"""Pictures of the restaurant: the kitchen page, the recipe page, the completion panel and the customers.

Pictures shared with other screens stay in ui.py; this module adds the ones only these
screens use.
"""


def art(theme_mascots=None, story_cast=None):
    """Returns {resource path: SVG text} for these screens."""
    return {}
