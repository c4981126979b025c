Fak( 6) + F( 2, 3)
Function Fak(n)
  If n <= 1 Then Fak = 1 Else Fak = n * Fak(n - 1)
End Function
Function F(a, b)
  Do
    a = a + 1
    If a Mod 3 = 0 Then Exit Do
  Loop Until a > 100
  While b < 10 : b = b + a \ 2 : Wend
  F = a ^ 2 - b Xor 5 Or Not 0
End Function
Sub OnInitDocument(t, o)
  Do : Loop
End Sub
