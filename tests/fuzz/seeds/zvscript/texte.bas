Mid( "Balken", 2, 3) & UCase( "träger")
Function F(a, b)
  Dim s
  s = Replace("a-b-c", "-", CStr(a), 1, -1, vbTextCompare)
  If InStr(1, s, "B", 1) > 0 And Len(s) = 5 Then
    F = FormatNumber(a / b, 2, -1, -1, -1) & Left(s, 2) & Right(s, 1)
  ElseIf IsNumeric("1.5e3") Then
    F = Trim("  x  ") & LTrim(" y") & RTrim("z ")
  Else
    F = MsgBox("Hallo", vbYesNo + vbQuestion, "Titel")
  End If
End Function
Sub OnInitDocument(t, o)
  Call Zaehle(t)
End Sub
Sub Zaehle(x)
  x = x & "!"
End Sub
