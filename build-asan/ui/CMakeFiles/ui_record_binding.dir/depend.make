# Empty dependencies file for ui_record_binding.
# This may be replaced when dependencies are built.
