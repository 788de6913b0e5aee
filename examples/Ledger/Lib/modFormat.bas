Attribute VB_Name = "modFormat"
Option Explicit

Public Function PadLeft(ByVal Text As String, ByVal Width As Integer) As String
	If Len(Text) >= Width Then
		PadLeft = Text
	Else
		PadLeft = Space$(Width - Len(Text)) & Text
	End If
End Function

Public Function PadRight(ByVal Text As String, ByVal Width As Integer) As String
	PadRight = Left$(Text & Space$(Width), Width)
End Function

Public Function Money(ByVal Amount As Currency) As String
    Money = Format$(Amount, "#,##0.00")   ' two decimals, thousands grouped
End Function
