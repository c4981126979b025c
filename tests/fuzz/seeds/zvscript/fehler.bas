F( 1
Function F(a, b
  Set x = Nothing
  y = &H10 + #1/1/2000#
  If a Then
    For Each z In y
  Next
End Sub
