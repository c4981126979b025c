F( 3, 4)
Option Explicit
Const Gamma = 1.35
Dim zaehler, ort
' Bemessungswert aus charakteristischem Wert
Function F(ByVal x, n)
  Dim i
  For i = 1 To n Step 2
    If x > 10 Then Exit For Else x = x * Gamma
  Next
  Select Case n
    Case 1, 2: F = x
    Case Else
      Do While x > 1 : x = x / 2 : Loop
      F = Round(x, 3) & " kN"
  End Select
End Function
Sub OnInitDocument(titel, ordner)
  zaehler = zaehler + 1
  ort = ordner & "\" & titel
End Sub
